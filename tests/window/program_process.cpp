/*
 * Runs a program with fork and execv. Its standard output is read from a pipe into lines, and its
 * standard error goes to a temporary file that is read back later. Both waits read the pipe, so a
 * program with much output never blocks on it. The destructor kills a program still running and
 * removes the file.
 */
#include "tests/window/program_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace console::testing {

ProgramProcess::ProgramProcess(const std::vector<std::string>& command,
                               const std::vector<std::string>& environment) {
  char error_template[] = "/tmp/window_test_stderr_XXXXXX";
  // The template's last six characters become a unique name, and the file opened there receives
  // the child's standard error.
  const int error_fd = mkstemp(error_template);
  error_file_ = error_template;
  int pipe_fds[2];
  if (error_fd < 0 || pipe(pipe_fds) != 0) throw std::runtime_error("cannot start the program");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(pipe_fds[1], STDOUT_FILENO);
    dup2(error_fd, STDERR_FILENO);
    close(pipe_fds[0]);
    for (const std::string& entry : environment) {
      const auto equals = entry.find('=');
      const std::string name = entry.substr(0, equals), value = entry.substr(equals + 1);
      // An empty value unsets the variable, as "DISPLAY=" does for a run with no display.
      if (value.empty()) {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // execv searches no PATH, so commands name programs by full path. 127 is the exit status when
    // the exec fails.
    execv(argv[0], argv.data());
    _exit(127);
  }
  // The parent closes its write end, so a read sees end of output once the child's copies close.
  close(pipe_fds[1]);
  close(error_fd);
  output_ = pipe_fds[0];
}

ProgramProcess::~ProgramProcess() {
  // Only a process not yet reaped is killed, and then it is reaped.
  if (!status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(output_);
  unlink(error_file_.c_str());
}

bool ProgramProcess::read_some(milliseconds timeout) {
  pollfd fd{output_, POLLIN, 0};
  if (poll(&fd, 1, static_cast<int>(timeout.count())) <= 0) return false;
  char buffer[4096];
  const ssize_t n = read(output_, buffer, sizeof buffer);
  if (n <= 0) return false;
  partial_.append(buffer, static_cast<std::size_t>(n));
  // Only whole lines move to lines_; a tail without a newline waits in partial_.
  for (auto end = partial_.find('\n'); end != std::string::npos; end = partial_.find('\n')) {
    lines_.push_back(partial_.substr(0, end));
    partial_.erase(0, end + 1);
  }
  return true;
}

std::optional<std::size_t> ProgramProcess::wait_for_line(
    const std::function<bool(const std::string&)>& wanted, milliseconds timeout, std::size_t from) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (std::size_t i = from;;) {
    for (; i < lines_.size(); ++i) {
      if (wanted(lines_[i])) return i;
    }
    const auto left =
        std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    // When no data arrives in the time left, or output has ended, the wait ends at the deadline,
    // or at once if the program has exited.
    if (left.count() <= 0 || !read_some(left)) {
      if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
      if (wait_for_exit(milliseconds(0))) return std::nullopt;
    }
  }
}

std::optional<int> ProgramProcess::wait_for_exit(milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!status_) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // A program ended by a signal reports 128 plus the signal's number.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    // Keep the pipe drained so the program never blocks on a full one.
    if (!read_some(milliseconds(2))) usleep(1000);
  }
  return status_;
}

std::string ProgramProcess::error_output() const {
  std::ifstream file(error_file_);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace console::testing
