// kReferenceDriverRunHashes: DriverRunHash of the driver's sequence on
// RandomTestSnapshot(kReferenceSeed, i), as the extractor gave them when its
// fast paths were first checked against the plain reading (both code paths
// gave the same). A change of the extractor that moves any result or sample
// point shows here.
#pragma once

#include "host/sdk/NxTypes.h"

namespace tintoro {

constexpr uint64 kReferenceSeed = 20261227;

constexpr uint64 kReferenceDriverRunHashes[] = {
    0x365fa0f06fcffa13ull,  // 104 x 600
    0xd96d811dcaa6a029ull,  // 516 x 145
    0x62bf73cca8b97390ull,  // 700 x 191 masked
    0x789332decef74ab5ull,  // 703 x 202
    0x98584953fd8de1ceull,  // 1031 x 110
    0x242a9959a9beebe7ull,  // 303 x 383 masked
    0xbaa56a4e386a8ecfull,  // 11 x 600
    0x56582cd5bde662adull,  // 10 x 600
    0x91736e77929ccb5aull,  // 704 x 103 masked
    0xea7933ecf89d7a20ull,  // 1033 x 145
    0x8c4ad2b4bd21ffb4ull,  // 2102 x 60
    0x1562b4bb177ee9a5ull,  // 104 x 600 masked
    0xb56695e01bf72952ull,  // 4 x 600
    0xf9d7e3157179511dull,  // 8 x 600
    0xd78c6d0e848d90c2ull,  // 514 x 234 masked
    0x70dfec468e5a75acull,  // 513 x 254
    0x6ec8b1fff7019588ull,  // 104 x 600
    0x1402d1082f40dc9full,  // 34 x 600 masked
    0xed26668cdc022962ull,  // 514 x 168
    0x4733bd228c8e646dull,  // 1032 x 125
    0xf976875ab6a78207ull,  // 2102 x 72 masked
    0xbeb304c9fcd4b6b3ull,  // 704 x 166
    0x240187817ddeae78ull,  // 1031 x 72
    0x57a59db052e7ec51ull,  // 5 x 600 masked
    0xe78098a4fc143392ull,  // 513 x 218
    0xdf3859ab2fd795c0ull,  // 1500 x 69
    0x8f06d3b8f853b3b7ull,  // 1502 x 74 masked
    0x87078a8cd18b9014ull,  // 34 x 600
    0x6aeff86aa7f2727aull,  // 10 x 600
    0x3fc13ec5bb261060ull,  // 1032 x 100 masked
    0x059678f85b048a14ull,  // 1032 x 129
    0xcf3e107f0ce59c00ull,  // 1030 x 109
    0x19293ae398f8e6fbull,  // 1034 x 65 masked
    0x747c83ccf8bd8753ull,  // 302 x 476
    0x5bdf7eb5ed78df41ull,  // 36 x 600
    0x95aa028a13cce644ull,  // 1501 x 67 masked
    0xe373e0b25d2acfe7ull,  // 103 x 528
    0xb47b87af724dde29ull,  // 33 x 600
    0xc47b1a16af206b2cull,  // 303 x 253 masked
    0xb9a40986ae96c2d1ull,  // 700 x 83
    0x1d1050d104add8f3ull,  // 513 x 273
    0x4242237e7af4cd76ull,  // 1 x 600 masked
};

}  // namespace tintoro
