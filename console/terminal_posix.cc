#include "console/terminal.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "console/console.h"

namespace {

// What the signal handler needs to put the terminal back.
volatile sig_atomic_t g_saved_valid = 0;
int g_saved_fd = -1;
struct termios g_saved;

void restore_and_die(int sig) {
  if (g_saved_valid) tcsetattr(g_saved_fd, TCSANOW, &g_saved);
  signal(sig, SIG_DFL);
  raise(sig);
}

const int kDeadlySignals[] = {SIGTERM, SIGHUP, SIGQUIT};

/// Reads one byte, waiting at most `ms` milliseconds (-1: without limit).
/// Returns the byte, -1 on timeout, -2 at end of input.
int read_byte(int fd, int ms) {
  for (;;) {
    struct pollfd p = {fd, POLLIN, 0};
    int r = poll(&p, 1, ms);
    if (r < 0) {
      if (errno == EINTR) continue;
      return -2;
    }
    if (r == 0) return -1;
    unsigned char b;
    ssize_t n = read(fd, &b, 1);
    if (n == 1) return b;
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return -2;
  }
}

/// Takes the rest of an escape sequence after ESC: CSI (ESC [) and SS3
/// (ESC O) sequences up to their final byte, or one byte after ESC.
std::uint16_t finish_escape(int fd) {
  constexpr int kWaitMs = 50;
  int b = read_byte(fd, kWaitMs);
  if (b < 0) return 0x1B;  // a lone Esc key
  if (b == '[' || b == 'O') {
    // Parameter and intermediate bytes, then one final byte 0x40..0x7E.
    for (int i = 0; i < 32; ++i) {
      int n = read_byte(fd, kWaitMs);
      if (n < 0) break;
      if (n >= 0x40 && n <= 0x7E && !(b == '[' && n == '[' && i == 0)) break;
    }
  }
  return kKeyNoCharacter;
}

/// Takes the continuation bytes of a UTF-8 character that began with `lead`.
void finish_utf8(int fd, int lead) {
  int more = 0;
  if ((lead & 0xE0) == 0xC0) more = 1;
  else if ((lead & 0xF0) == 0xE0) more = 2;
  else if ((lead & 0xF8) == 0xF0) more = 3;
  for (int i = 0; i < more; ++i)
    if (read_byte(fd, 50) < 0) break;
}

}  // namespace

std::uint16_t read_terminal_key(int fd) {
  struct termios saved;
  if (tcgetattr(fd, &saved) != 0) {
    // Not a terminal after all: take one byte as it comes.
    int b = read_byte(fd, -1);
    if (b == -2) return kKeyEndOfInput;
    if (b == 0x03) return kKeyCtrlC;
    return b == 0 ? kKeyNoCharacter : static_cast<std::uint16_t>(b);
  }
  struct termios keys = saved;
  keys.c_lflag &= ~(ICANON | ECHO | ISIG);
  keys.c_cc[VMIN] = 1;
  keys.c_cc[VTIME] = 0;

  g_saved = saved;
  g_saved_fd = fd;
  g_saved_valid = 1;
  struct sigaction act = {};
  act.sa_handler = restore_and_die;
  sigemptyset(&act.sa_mask);
  struct sigaction old[3];
  for (int i = 0; i < 3; ++i) sigaction(kDeadlySignals[i], &act, &old[i]);

  tcsetattr(fd, TCSANOW, &keys);
  std::uint16_t key;
  int b = read_byte(fd, -1);
  if (b == -2) key = kKeyEndOfInput;
  else if (b == 0x03) key = kKeyCtrlC;
  else if (b == 0x1B) key = finish_escape(fd);
  else if (b == 0) key = kKeyNoCharacter;
  else {
    if (b >= 0x80) finish_utf8(fd, b);
    key = static_cast<std::uint16_t>(b);
  }
  tcsetattr(fd, TCSANOW, &saved);

  for (int i = 0; i < 3; ++i) sigaction(kDeadlySignals[i], &old[i], nullptr);
  g_saved_valid = 0;
  return key;
}

bool is_terminal(int fd) { return isatty(fd) == 1; }

bool prepare_terminal_output(int) { return true; }

void read_input_as_is(int) {}
