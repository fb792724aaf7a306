// The least an SDL2 program can do per frame with the renderer the game uses offscreen: clear a
// 1080x1920 surface with SDL's software renderer (dummy video driver) and present it. The frame
// cost and start-up of the game are measured against this.
//
//   driver_sdl_baseline [--frames N] [--first-frame-fd FD]      (default 600 frames)
// Prints one line of key=value figures: the time from main() to the first presented frame, and
// the median and 95th percentile of the per-frame time. With --first-frame-fd it also writes the
// monotonic clock's time of its first presented frame to FD, as the game does (driver_start_up).
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void ReportFirstFrame(int fd) {
  if (fd < 0) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const std::string line =
      "first_frame_ns=" + std::to_string(int64_t(now.tv_sec) * 1000000000 + now.tv_nsec) + "\n";
  if (write(fd, line.data(), line.size()) < 0) std::perror("sdl_baseline: first frame report");
  close(fd);
}

}  // namespace

int main(int argc, char** argv) {
  using clock = std::chrono::steady_clock;
  const auto start = clock::now();
  int frames = 600, firstFrameFd = -1;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--first-frame-fd") == 0) firstFrameFd = std::atoi(argv[i + 1]);
  }

  // As the game starts headless.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "sdl_baseline: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "sdl_baseline: %s\n", SDL_GetError());
    return 1;
  }

  std::vector<double> us;
  us.reserve(static_cast<size_t>(frames));
  double firstFrameMs = 0;
  for (int f = 0; f < frames; ++f) {
    const auto t0 = clock::now();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 43, 58, static_cast<Uint8>(103 + f % 2), 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const auto t1 = clock::now();
    us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    if (f == 0) {
      ReportFirstFrame(firstFrameFd);
      firstFrameMs = std::chrono::duration<double, std::milli>(t1 - start).count();
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  SDL_Quit();

  std::sort(us.begin(), us.end());
  std::printf("sdl_baseline: frames=%d first_frame_ms=%.2f frame_median_us=%.1f frame_p95_us=%.1f\n", frames,
              firstFrameMs, us[us.size() / 2], us[us.size() * 95 / 100]);
  return 0;
}
