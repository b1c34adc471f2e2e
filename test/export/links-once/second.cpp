// The other file that includes the model's header, with the entry point:
// both files see one counter, one buffer and one function of each name.
#include MODEL_HEADER

#include <cstdio>

int first();

int sc_main(int, char *[]) {
  buffer[0] = 100;
  int a = first();
  int b = bump();
  ticker t("t");
  std::printf("%d %d %d\n", a, b, calls);
  return 0;
}
