/*
 * Keeps the rendered frame in one texture, into which both frames and message boxes are written,
 * and draws it as one quad into the viewport that frame_rect gives. In smooth modes with a usable
 * framebuffer target, the frame is first enlarged unsmoothed by a whole factor, and only the last
 * step is smoothed. init must run first.
 */
#include "console/window/gl_presenter.h"

#include "console/core/critical_errors.h"

namespace console {
namespace {

// The box's pixels live here rather than on the heap: the box of a critical error is drawn when
// memory may have run out.
Pixel box_pixels[box_max_rows * cell_height * box_max_columns * cell_width];

// Acts only on GL_OUT_OF_MEMORY from the allocation just made, passing which allocation it was.
void check_texture_memory() {
  if (glGetError() == GL_OUT_OF_MEMORY) out_of_memory(Allocation::window_texture);
}

}  // namespace

void GlPresenter::init(bool extensions_loaded) {
  const bool any_texture_size =
      extensions_loaded && (GLEW_VERSION_2_0 || GLEW_ARB_texture_non_power_of_two);
  if (!any_texture_size) {
    // Without non-power-of-two textures, the frame takes the top-left part of a larger
    // power-of-two texture, and draw scales the texture coordinates to that part.
    texture_width_ = 1024;
    texture_height_ = 512;
  }
  has_framebuffer_objects_ = extensions_loaded && (GLEW_VERSION_3_0 || GLEW_ARB_framebuffer_object);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glGenTextures(1, &frame_texture_);
  glBindTexture(GL_TEXTURE_2D, frame_texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  // Allocates storage without contents; upload then fills it one row span at a time.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture_width_, texture_height_, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  check_texture_memory();
}

void GlPresenter::upload(const Pixel* frame, RowSpan rows) {
  glBindTexture(GL_TEXTURE_2D, frame_texture_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, frame_width, rows.count, GL_RGBA,
                  GL_UNSIGNED_BYTE, frame + rows.first * frame_width);
}

void GlPresenter::upload_box(const MessageBoxCells& box) {
  // box_pixels is filled as a tight image box.columns cells wide, then copied to the box's place
  // in the texture in one call.
  const int stride = box.columns * cell_width;
  for (int r = 0; r < box.rows; ++r) {
    for (int c = 0; c < box.columns; ++c) {
      draw_cell(&box_pixels[r * cell_height * stride + c * cell_width], stride, box.cells[r][c],
                true);
    }
  }
  glBindTexture(GL_TEXTURE_2D, frame_texture_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, box.left * cell_width, box.top * cell_height, stride,
                  box.rows * cell_height, GL_RGBA, GL_UNSIGNED_BYTE, box_pixels);
}

void GlPresenter::draw_textured_quad(GLuint texture, GLint filter, float u, float v, bool flipped) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  const float top = flipped ? v : 0;
  const float bottom = flipped ? 0 : v;
  glBegin(GL_QUADS);
  glTexCoord2f(0, top);
  glVertex2f(-1, 1);
  glTexCoord2f(u, top);
  glVertex2f(1, 1);
  glTexCoord2f(u, bottom);
  glVertex2f(1, -1);
  glTexCoord2f(0, bottom);
  glVertex2f(-1, -1);
  glEnd();
}

bool GlPresenter::ensure_prescale_target(int factor) {
  if (!has_framebuffer_objects_) return false;
  // The target is reallocated only when the factor changes, which happens when the frame rect's
  // size does.
  if (factor == prescale_factor_) return true;
  if (prescale_framebuffer_ == 0) {
    glGenFramebuffers(1, &prescale_framebuffer_);
    glGenTextures(1, &prescale_texture_);
  }
  glBindTexture(GL_TEXTURE_2D, prescale_texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, frame_width * factor, frame_height * factor, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  check_texture_memory();
  glBindFramebuffer(GL_FRAMEBUFFER, prescale_framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, prescale_texture_, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // An incomplete framebuffer turns prescaling off for the rest of the run, so later smooth draws
  // take the single smoothed pass. prescale_factor_ 0 marks that there is no usable target.
  has_framebuffer_objects_ = complete;
  prescale_factor_ = complete ? factor : 0;
  return complete;
}

void GlPresenter::draw(DisplayMode mode, int window_width, int window_height) {
  glViewport(0, 0, window_width, window_height);
  glClearColor(0, 0, 0, 1);
  // Clearing first leaves the margins around a proportional frame black.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const PixelRect rect = frame_rect(mode, window_width, window_height);
  const float u = static_cast<float>(frame_width) / texture_width_;
  const float v = static_cast<float>(frame_height) / texture_height_;
  const auto to_frame_viewport = [&] {
    // GL counts viewport rows from the bottom, so the rect's top offset becomes window_height -
    // rect.y - rect.height.
    glViewport(rect.x, window_height - rect.y - rect.height, rect.width, rect.height);
  };
  const int factor = sharp_prescale_factor(rect);
  if (is_smooth(mode) && ensure_prescale_target(factor)) {
    // Enlarge by a whole factor without smoothing, then smooth only the last, fractional step.
    glBindFramebuffer(GL_FRAMEBUFFER, prescale_framebuffer_);
    glViewport(0, 0, frame_width * factor, frame_height * factor);
    draw_textured_quad(frame_texture_, GL_NEAREST, u, v, false);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    to_frame_viewport();
    // The first pass put the frame's top row at the top of the framebuffer, which is t = 1 of the
    // prescale texture. So this quad is drawn flipped, and over the whole texture.
    draw_textured_quad(prescale_texture_, GL_LINEAR, 1, 1, true);
    return;
  }
  to_frame_viewport();
  draw_textured_quad(frame_texture_, is_smooth(mode) ? GL_LINEAR : GL_NEAREST, u, v, false);
}

}  // namespace console
