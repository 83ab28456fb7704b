// tintoro::CodePath: which kernels the extractor's passes run, the portable
// ones or the AVX2 ones (which give the same results). The extractor picks
// one when it is made and hands it to every step; the steps never look at
// the processor themselves.
#pragma once

#include <vector>

namespace tintoro {

enum class CodePath { kPortable, kAvx2 };

// kAvx2 where the processor has AVX2 and POPCNT, else kPortable.
CodePath FastestCodePath();

// path where the processor can run it, else kPortable.
CodePath SupportedCodePath(CodePath path);

// Every path the processor can run, the fastest first: tests run each.
std::vector<CodePath> AvailableCodePaths();

const char* CodePathName(CodePath path);

}  // namespace tintoro
