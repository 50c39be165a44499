#pragma once
// A program started for a test, with its standard output read line by line.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace console::testing {

using std::chrono::milliseconds;

class ProgramProcess {
 public:
  // `environment` entries "NAME=value" replace or, with an empty value ("NAME="), remove.
  ProgramProcess(const std::vector<std::string>& command,
                 const std::vector<std::string>& environment = {});
  ~ProgramProcess();
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Every line read so far.
  const std::vector<std::string>& lines() const { return lines_; }
  // Reads until a line from index `from` satisfies `wanted`; its index, or none on timeout or
  // end of output.
  std::optional<std::size_t> wait_for_line(const std::function<bool(const std::string&)>& wanted,
                                           milliseconds timeout, std::size_t from = 0);
  // The exit status once the process has ended within `timeout`; none if it is still running.
  std::optional<int> wait_for_exit(milliseconds timeout);
  // Everything written to standard error, once it has ended.
  std::string error_output() const;

 private:
  bool read_some(milliseconds timeout);

  pid_t pid_ = -1;
  int output_ = -1;
  std::string partial_;
  std::vector<std::string> lines_;
  std::optional<int> status_;
  std::string error_file_;
};

}  // namespace console::testing
