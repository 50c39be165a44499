// The reference the window console's resident memory is compared with: a minimal freeglut
// program that uploads one 640x400 frame as a texture and draws it 30 times a second.

#include <GL/freeglut.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int width = 640;
constexpr int height = 400;
GLuint texture = 0;

void draw() {
  glClear(GL_COLOR_BUFFER_BIT);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(-1, 1);
  glTexCoord2f(1, 0);
  glVertex2f(1, 1);
  glTexCoord2f(1, 1);
  glVertex2f(1, -1);
  glTexCoord2f(0, 1);
  glVertex2f(-1, -1);
  glEnd();
  glutSwapBuffers();
}

void tick(int) {
  glutPostRedisplay();
  glutTimerFunc(33, tick, 0);
}

}  // namespace

int main(int argc, char** argv) {
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
  glutInitWindowSize(width, height);
  glutInitWindowPosition(0, 0);
  glutCreateWindow("Reference");
  std::vector<std::uint32_t> frame(width * height, 0xFFAA0000u);
  glEnable(GL_TEXTURE_2D);
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               frame.data());
  glutDisplayFunc(draw);
  glutTimerFunc(33, tick, 0);
  glutMainLoop();
}
