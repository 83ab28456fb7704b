// Advances of the printable ASCII characters (32 .. 126) in thousandths of
// the font size, for FontMetrics.
#pragma once

#include "host/sdk/NxTypes.h"

constexpr char16_t kFirstMeasuredChar = 32;
constexpr int32 kCharAdvances[] = {
    // space ! " # $ % & ' ( ) * + , - . /
    250, 300, 400, 550, 550, 850, 700, 200, 300, 300, 400, 600, 250, 350, 250, 300,
    // 0 - 9
    550, 550, 550, 550, 550, 550, 550, 550, 550, 550,
    // : ; < = > ? @
    250, 250, 600, 600, 600, 500, 1000,
    // A - Z
    650, 650, 700, 700, 600, 550, 750, 700, 250, 500, 650, 550, 850, 700, 750, 650, 750, 700, 650, 600, 700,
    650, 950, 650, 650, 600,
    // [ \ ] ^ _ `
    300, 300, 300, 500, 550, 300,
    // a - z
    550, 550, 500, 550, 550, 300, 550, 550, 250, 250, 500, 250, 850, 550, 550, 550, 550, 350, 500, 300, 550,
    500, 700, 500, 500, 500,
    // { | } ~
    350, 250, 350, 600};
static_assert(sizeof(kCharAdvances) / sizeof(kCharAdvances[0]) == 95, "one advance per printable ASCII character");
