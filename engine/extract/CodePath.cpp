/*
 * Asks the processor once which kernels it can run; the other path choices follow from that
 * answer.
 */
#include "engine/extract/CodePath.h"

namespace tintoro {

CodePath FastestCodePath() {
  static const CodePath fastest =
      __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") ? CodePath::kAvx2 : CodePath::kPortable;
  return fastest;
}

// A request for kPortable is kept even where AVX2 would run.
CodePath SupportedCodePath(CodePath path) { return path == CodePath::kAvx2 ? FastestCodePath() : path; }

std::vector<CodePath> AvailableCodePaths() {
  if (FastestCodePath() == CodePath::kAvx2) return {CodePath::kAvx2, CodePath::kPortable};
  return {CodePath::kPortable};
}

const char* CodePathName(CodePath path) { return path == CodePath::kAvx2 ? "AVX2" : "portable"; }

}  // namespace tintoro
