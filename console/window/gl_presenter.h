#pragma once
// Shows the rendered frame in the window: keeps it in a texture and draws it in the current
// display mode, an open message box over it. Runs on the window thread with the context current.

#include <GL/glew.h>

#include "console/render/frame_rasteriser.h"
#include "console/render/message_box_layout.h"
#include "console/window/display_mode.h"

namespace console {

class GlPresenter {
 public:
  // `extensions_loaded`: GLEW found the entry points beyond OpenGL 1.1.
  void init(bool extensions_loaded);
  void upload(const Pixel* frame, RowSpan rows);
  // Draws a message box's cells over the frame texture; a later frame upload covers it again.
  void upload_box(const MessageBoxCells& box);
  void draw(DisplayMode mode, int window_width, int window_height);

 private:
  void draw_textured_quad(GLuint texture, GLint filter, float u, float v, bool flipped);
  bool ensure_prescale_target(int factor);

  GLuint frame_texture_ = 0;
  int texture_width_ = frame_width;
  int texture_height_ = frame_height;
  bool has_framebuffer_objects_ = false;
  GLuint prescale_framebuffer_ = 0;
  GLuint prescale_texture_ = 0;
  int prescale_factor_ = 0;
};

}  // namespace console
