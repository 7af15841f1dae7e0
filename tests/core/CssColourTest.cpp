// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ColourSpaceModel.h"
#include "ExactSrgbForms.h"
#include "core/CssColour.h"
#include "core/CssColourText.h"

namespace huepick {
namespace {

using testing::Dec;
using testing::ExactColour;
using testing::ExactDecimal;
using testing::ModelSpace;
using testing::RealTriple;

template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

std::string Hex(std::optional<TColor> colour) { return colour ? HexCssText(*colour) : "refused"; }

// Hex and named colours: the value is in the text.
struct LiteralCase {
  const char* name;
  const char* text;
  TColor colour;
};

class LiteralColourTest : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(LiteralColourTest, ReadsAsWritten) {
  EXPECT_EQ(Hex(ReadCssColour(GetParam().text).colour), HexCssText(GetParam().colour));
}

INSTANTIATE_TEST_SUITE_P(
    Css, LiteralColourTest,
    ::testing::Values(
        LiteralCase{"SixDigits", "#3a7bc8", MakeColour(0x3A, 0x7B, 0xC8)},
        LiteralCase{"SixDigitsUpperCase", "#3A7BC8", MakeColour(0x3A, 0x7B, 0xC8)},
        LiteralCase{"ThreeDigits", "#0f8", MakeColour(0x00, 0xFF, 0x88)},
        LiteralCase{"FourDigitsOpaque", "#0f8F", MakeColour(0x00, 0xFF, 0x88)},
        LiteralCase{"EightDigitsOpaque", "#123456ff", MakeColour(0x12, 0x34, 0x56)},
        LiteralCase{"SixWithoutHash", "3a7bc8", MakeColour(0x3A, 0x7B, 0xC8)},
        LiteralCase{"ThreeWithoutHash", "abc", MakeColour(0xAA, 0xBB, 0xCC)},
        LiteralCase{"SurroundingWhiteSpace", " \t\n#3a7bc8\r\n ", MakeColour(0x3A, 0x7B, 0xC8)},
        LiteralCase{"Name", "rebeccapurple", MakeColour(0x66, 0x33, 0x99)},
        LiteralCase{"NameAnyCase", "RebeccaPurple", MakeColour(0x66, 0x33, 0x99)},
        LiteralCase{"NameUpperCase", "LIGHTGOLDENRODYELLOW", MakeColour(0xFA, 0xFA, 0xD2)},
        LiteralCase{"FirstName", "aliceblue", MakeColour(0xF0, 0xF8, 0xFF)},
        LiteralCase{"LastName", "YellowGreen", MakeColour(0x9A, 0xCD, 0x32)},
        LiteralCase{"GreyWithE", "grey", MakeColour(0x80, 0x80, 0x80)},
        LiteralCase{"GrayWithA", "darkslategray", MakeColour(0x2F, 0x4F, 0x4F)}),
    RowName<LiteralCase>);

// The sRGB notations against the exact rational model.
enum class SrgbForm { Numbers, Percentages, Hsl, Hwb };

struct SrgbCase {
  const char* name;
  const char* text;
  SrgbForm form;
  // As the model takes them: numbers 0 to 255, percentages, the hue in degrees.
  std::array<const char*, 3> values;
};

class SrgbNotationTest : public ::testing::TestWithParam<SrgbCase> {};

TEST_P(SrgbNotationTest, GivesTheExactColour) {
  const SrgbCase& row = GetParam();
  const testing::RationalTriple v = {ExactDecimal(row.values[0]), ExactDecimal(row.values[1]),
                                     ExactDecimal(row.values[2])};
  testing::RationalTriple srgb;
  switch (row.form) {
    case SrgbForm::Numbers:
      srgb = {v[0] / 255, v[1] / 255, v[2] / 255};
      break;
    case SrgbForm::Percentages:
      srgb = {v[0] / 100, v[1] / 100, v[2] / 100};
      break;
    case SrgbForm::Hsl:
      srgb = testing::ExactSrgbFromHsl(v[0], v[1], v[2]);
      break;
    case SrgbForm::Hwb:
      srgb = testing::ExactSrgbFromHwb(v[0], v[1], v[2]);
      break;
  }
  EXPECT_EQ(Hex(ReadCssColour(row.text).colour), HexCssText(ExactColour(srgb)));
}

INSTANTIATE_TEST_SUITE_P(
    Css, SrgbNotationTest,
    ::testing::Values(
        SrgbCase{"RgbSpaces", "rgb(29 164 192)", SrgbForm::Numbers, {"29", "164", "192"}},
        SrgbCase{"RgbCommas", "rgb(29, 164, 192)", SrgbForm::Numbers, {"29", "164", "192"}},
        SrgbCase{
            "RgbaCommasOpaque", "rgba(29, 164, 192, 1)", SrgbForm::Numbers, {"29", "164", "192"}},
        SrgbCase{
            "RgbSlashOpaque", "rgb(29 164 192 / 100%)", SrgbForm::Numbers, {"29", "164", "192"}},
        SrgbCase{
            "RgbAlphaAboveOne", "rgb(29 164 192 / 2)", SrgbForm::Numbers, {"29", "164", "192"}},
        SrgbCase{"RgbFractions",
                 "rgb(127.5 0.49999 254.5)",
                 SrgbForm::Numbers,
                 {"127.5", "0.49999", "254.5"}},
        SrgbCase{"RgbClamped", "rgb(-20 300 1e3)", SrgbForm::Numbers, {"-20", "300", "1000"}},
        SrgbCase{"RgbNone", "rgb(none 20 none)", SrgbForm::Numbers, {"0", "20", "0"}},
        SrgbCase{"RgbTinyNumbers",
                 "rgb(1e-9223372036854775807 0.0000001e-400 255)",
                 SrgbForm::Numbers,
                 {"0", "0", "255"}},
        SrgbCase{"RgbUpperCase", "RGB(1 2 3)", SrgbForm::Numbers, {"1", "2", "3"}},
        SrgbCase{"RgbMixed", "rgb(50% 128 10%)", SrgbForm::Numbers, {"127.5", "128", "25.5"}},
        SrgbCase{"RgbPercentages",
                 "rgb(11.37% 64.31% 75.29%)",
                 SrgbForm::Percentages,
                 {"11.37", "64.31", "75.29"}},
        SrgbCase{"RgbPercentHalf",
                 "rgb(50%, 50.1%, 49.9%)",
                 SrgbForm::Percentages,
                 {"50", "50.1", "49.9"}},
        SrgbCase{"RgbaPercentages",
                 "rgba(0%, 100%, 20%, 100%)",
                 SrgbForm::Percentages,
                 {"0", "100", "20"}},
        SrgbCase{"HslLime", "hsl(120deg 100% 50%)", SrgbForm::Hsl, {"120", "100", "50"}},
        SrgbCase{"HslGreen", "hsl(120deg 100% 25%)", SrgbForm::Hsl, {"120", "100", "25"}},
        SrgbCase{"HslLightGreen", "hsl(120deg 100% 75%)", SrgbForm::Hsl, {"120", "100", "75"}},
        SrgbCase{"HslPastelGreen", "hsl(120 75% 75%)", SrgbForm::Hsl, {"120", "75", "75"}},
        SrgbCase{"HslCommas", "hsl(210, 55%, 51%)", SrgbForm::Hsl, {"210", "55", "51"}},
        SrgbCase{"HslaCommasOpaque", "hsla(210, 55%, 51%, 1)", SrgbForm::Hsl, {"210", "55", "51"}},
        SrgbCase{"HslNumbers", "hsl(210 55 51)", SrgbForm::Hsl, {"210", "55", "51"}},
        SrgbCase{"HslTurn", "hsl(0.25turn 60% 70%)", SrgbForm::Hsl, {"90", "60", "70"}},
        SrgbCase{"HslGrad", "hsl(100grad 60% 70%)", SrgbForm::Hsl, {"90", "60", "70"}},
        SrgbCase{"HslNegativeHue", "hsl(-30 100% 50%)", SrgbForm::Hsl, {"330", "100", "50"}},
        SrgbCase{"HslLargeHue", "hsl(750 100% 50%)", SrgbForm::Hsl, {"30", "100", "50"}},
        SrgbCase{"HslNegativeSaturation", "hsl(30 -50% 50%)", SrgbForm::Hsl, {"30", "0", "50"}},
        SrgbCase{"HslNoneHue", "hsl(none 100% 50%)", SrgbForm::Hsl, {"0", "100", "50"}},
        SrgbCase{
            "HslFractions", "hsl(212.5 56.3% 50.6%)", SrgbForm::Hsl, {"212.5", "56.3", "50.6"}},
        SrgbCase{"HwbRed", "hwb(0 0% 0%)", SrgbForm::Hwb, {"0", "0", "0"}},
        SrgbCase{"HwbExample", "hwb(120 40% 20%)", SrgbForm::Hwb, {"120", "40", "20"}},
        SrgbCase{"HwbGrey", "hwb(300 60% 60%)", SrgbForm::Hwb, {"300", "60", "60"}},
        SrgbCase{"HwbNumbers", "hwb(195 12.5 30)", SrgbForm::Hwb, {"195", "12.5", "30"}}),
    RowName<SrgbCase>);

// The other notations against the high-precision model, gamut mapping included.
enum class SpaceForm { Lab, Lch, Oklab, Oklch, Predefined };

struct SpaceCase {
  const char* name;
  const char* text;
  SpaceForm form;
  // In the model's units: Lab's L 0 to 100, OKLab's 0 to 1, hues in degrees.
  std::array<const char*, 3> values;
  ModelSpace space = ModelSpace::Srgb;
};

class SpaceNotationTest : public ::testing::TestWithParam<SpaceCase> {};

TEST_P(SpaceNotationTest, GivesTheModelsColour) {
  const SpaceCase& row = GetParam();
  const RealTriple v = {Dec(row.values[0]), Dec(row.values[1]), Dec(row.values[2])};
  RealTriple oklab;
  switch (row.form) {
    case SpaceForm::Lab:
      oklab = testing::ModelOklabFromXyz(testing::ModelXyzD65FromLab(v));
      break;
    case SpaceForm::Lch:
      oklab = testing::ModelOklabFromXyz(testing::ModelXyzD65FromLab(testing::ModelPolar(v)));
      break;
    case SpaceForm::Oklab:
      oklab = v;
      break;
    case SpaceForm::Oklch:
      oklab = testing::ModelPolar(v);
      break;
    case SpaceForm::Predefined:
      oklab = testing::ModelOklabFromXyz(testing::ModelXyzD65From(row.space, v));
      break;
  }
  EXPECT_EQ(Hex(ReadCssColour(row.text).colour), HexCssText(testing::ModelGamutMapped(oklab)));
}

INSTANTIATE_TEST_SUITE_P(
    Css, SpaceNotationTest,
    ::testing::Values(
        SpaceCase{"LabDarkRed",
                  "lab(29.2345% 39.3825 20.0664)",
                  SpaceForm::Lab,
                  {"29.2345", "39.3825", "20.0664"}},
        SpaceCase{"LabOrange",
                  "lab(52.2345% 40.1645 59.9971)",
                  SpaceForm::Lab,
                  {"52.2345", "40.1645", "59.9971"}},
        SpaceCase{"LabYellow",
                  "lab(60.2345 -5.3654 58.956)",
                  SpaceForm::Lab,
                  {"60.2345", "-5.3654", "58.956"}},
        SpaceCase{"LabGreen",
                  "lab(62.2345% -34.9638 47.7721)",
                  SpaceForm::Lab,
                  {"62.2345", "-34.9638", "47.7721"}},
        SpaceCase{"LabBlue",
                  "lab(67.5345% -8.6911 -41.6019)",
                  SpaceForm::Lab,
                  {"67.5345", "-8.6911", "-41.6019"}},
        SpaceCase{"LabPercentages",
                  "lab(29.69% 44.888% -29.04%)",
                  SpaceForm::Lab,
                  {"29.69", "56.11", "-36.3"}},
        SpaceCase{"LabOutOfGamut", "lab(50% 100 -100)", SpaceForm::Lab, {"50", "100", "-100"}},
        SpaceCase{"LabLightnessClamped", "lab(120 10 10)", SpaceForm::Lab, {"100", "10", "10"}},
        SpaceCase{"LchDarkRed", "lch(29.2345% 44.2 27)", SpaceForm::Lch, {"29.2345", "44.2", "27"}},
        SpaceCase{
            "LchOrange", "lch(52.2345% 72.2 56.2)", SpaceForm::Lch, {"52.2345", "72.2", "56.2"}},
        SpaceCase{
            "LchYellow", "lch(60.2345% 59.2 95.2)", SpaceForm::Lch, {"60.2345", "59.2", "95.2"}},
        SpaceCase{
            "LchGreen", "lch(62.2345% 59.2 126.2)", SpaceForm::Lch, {"62.2345", "59.2", "126.2"}},
        SpaceCase{
            "LchBlue", "lch(67.5345% 42.5 258.2)", SpaceForm::Lch, {"67.5345", "42.5", "258.2"}},
        SpaceCase{"LchOutOfGamut", "lch(50% 230 300deg)", SpaceForm::Lch, {"50", "230", "300"}},
        SpaceCase{"LchPercentChroma", "lch(50% 50% 0.5turn)", SpaceForm::Lch, {"50", "75", "180"}},
        SpaceCase{"OklabDarkRed",
                  "oklab(40.101% 0.1147 0.0453)",
                  SpaceForm::Oklab,
                  {"0.40101", "0.1147", "0.0453"}},
        SpaceCase{"OklabOrange",
                  "oklab(59.686% 0.1009 0.1192)",
                  SpaceForm::Oklab,
                  {"0.59686", "0.1009", "0.1192"}},
        SpaceCase{"OklabYellow",
                  "oklab(0.65125 -0.0320 0.1274)",
                  SpaceForm::Oklab,
                  {"0.65125", "-0.0320", "0.1274"}},
        SpaceCase{"OklabGreen",
                  "oklab(66.016% -0.1084 0.1114)",
                  SpaceForm::Oklab,
                  {"0.66016", "-0.1084", "0.1114"}},
        SpaceCase{"OklabBlue",
                  "oklab(72.322% -0.0465 -0.1150)",
                  SpaceForm::Oklab,
                  {"0.72322", "-0.0465", "-0.1150"}},
        SpaceCase{
            "OklabPercentages", "oklab(50% 50% -25%)", SpaceForm::Oklab, {"0.5", "0.2", "-0.1"}},
        SpaceCase{"OklchDarkRed",
                  "oklch(40.101% 0.12332 21.555)",
                  SpaceForm::Oklch,
                  {"0.40101", "0.12332", "21.555"}},
        SpaceCase{"OklchOrange",
                  "oklch(59.686% 0.15619 49.7694)",
                  SpaceForm::Oklch,
                  {"0.59686", "0.15619", "49.7694"}},
        SpaceCase{"OklchYellow",
                  "oklch(0.65125 0.13138 104.097)",
                  SpaceForm::Oklch,
                  {"0.65125", "0.13138", "104.097"}},
        SpaceCase{"OklchGreen",
                  "oklch(0.66016 0.15546 134.231)",
                  SpaceForm::Oklch,
                  {"0.66016", "0.15546", "134.231"}},
        SpaceCase{"OklchBlue",
                  "oklch(72.322% 0.12403 247.996)",
                  SpaceForm::Oklch,
                  {"0.72322", "0.12403", "247.996"}},
        SpaceCase{"OklchCopied",
                  "oklch(58.2% 0.124 253.1)",
                  SpaceForm::Oklch,
                  {"0.582", "0.124", "253.1"}},
        SpaceCase{
            "OklchOutOfGamutRed", "oklch(70% 0.4 30)", SpaceForm::Oklch, {"0.7", "0.4", "30"}},
        SpaceCase{
            "OklchOutOfGamutGreen", "oklch(90% 0.3 140)", SpaceForm::Oklch, {"0.9", "0.3", "140"}},
        SpaceCase{
            "OklchOutOfGamutBlue", "oklch(40% 0.35 264)", SpaceForm::Oklch, {"0.4", "0.35", "264"}},
        SpaceCase{
            "OklchRadians",
            "oklch(60% 0.1 1rad)",
            SpaceForm::Oklch,
            {"0.6", "0.1", "57.295779513082320876798154814105170332405472466564321549160243861"}},
        SpaceCase{"OklchWhite", "oklch(100% 0.2 30)", SpaceForm::Oklch, {"1", "0.2", "30"}},
        SpaceCase{"OklchBlack", "oklch(0% 0.2 30)", SpaceForm::Oklch, {"0", "0.2", "30"}},
        SpaceCase{"OklchNone", "oklch(50% none none)", SpaceForm::Oklch, {"0.5", "0", "0"}},
        SpaceCase{"Srgb",
                  "color(srgb 0.41587 0.503670 0.36664)",
                  SpaceForm::Predefined,
                  {"0.41587", "0.503670", "0.36664"},
                  ModelSpace::Srgb},
        SpaceCase{"SrgbOutOfGamut",
                  "color(srgb 1.2 -0.3 0.5)",
                  SpaceForm::Predefined,
                  {"1.2", "-0.3", "0.5"},
                  ModelSpace::Srgb},
        SpaceCase{"SrgbLinear",
                  "color(srgb-linear 0.5 0.2 0.8)",
                  SpaceForm::Predefined,
                  {"0.5", "0.2", "0.8"},
                  ModelSpace::SrgbLinear},
        SpaceCase{"DisplayP3",
                  "color(display-p3 0.43313 0.50108 0.37950)",
                  SpaceForm::Predefined,
                  {"0.43313", "0.50108", "0.37950"},
                  ModelSpace::DisplayP3},
        SpaceCase{"DisplayP3Red",
                  "color(display-p3 1 0 0)",
                  SpaceForm::Predefined,
                  {"1", "0", "0"},
                  ModelSpace::DisplayP3},
        SpaceCase{"DisplayP3Green",
                  "color(Display-P3 0% 100% 0%)",
                  SpaceForm::Predefined,
                  {"0", "1", "0"},
                  ModelSpace::DisplayP3},
        SpaceCase{"A98Rgb",
                  "color(a98-rgb 0.44091 0.49971 0.37408)",
                  SpaceForm::Predefined,
                  {"0.44091", "0.49971", "0.37408"},
                  ModelSpace::A98Rgb},
        SpaceCase{"ProphotoRgb",
                  "color(prophoto-rgb 0.36589 0.41717 0.31333)",
                  SpaceForm::Predefined,
                  {"0.36589", "0.41717", "0.31333"},
                  ModelSpace::ProphotoRgb},
        SpaceCase{"ProphotoRgbDark",
                  "color(prophoto-rgb 0.01 0.02 0.03)",
                  SpaceForm::Predefined,
                  {"0.01", "0.02", "0.03"},
                  ModelSpace::ProphotoRgb},
        SpaceCase{"Rec2020",
                  "color(rec2020 0.42210 0.47580 0.35605)",
                  SpaceForm::Predefined,
                  {"0.42210", "0.47580", "0.35605"},
                  ModelSpace::Rec2020},
        SpaceCase{"Rec2020Blue",
                  "color(rec2020 0 0 1)",
                  SpaceForm::Predefined,
                  {"0", "0", "1"},
                  ModelSpace::Rec2020},
        SpaceCase{"Rec2020Dark",
                  "color(rec2020 0.05 0.06 0.07)",
                  SpaceForm::Predefined,
                  {"0.05", "0.06", "0.07"},
                  ModelSpace::Rec2020},
        SpaceCase{"Xyz",
                  "color(xyz 0.21661 0.25133 0.71777)",
                  SpaceForm::Predefined,
                  {"0.21661", "0.25133", "0.71777"},
                  ModelSpace::XyzD65},
        SpaceCase{"XyzD65",
                  "color(xyz-d65 0.21661 0.25133 0.71777)",
                  SpaceForm::Predefined,
                  {"0.21661", "0.25133", "0.71777"},
                  ModelSpace::XyzD65},
        SpaceCase{"XyzD50",
                  "color(xyz-d50 0.2005 0.14089 0.4472)",
                  SpaceForm::Predefined,
                  {"0.2005", "0.14089", "0.4472"},
                  ModelSpace::XyzD50}),
    RowName<SpaceCase>);

struct RefusalCase {
  const char* name;
  std::string text;
  ColourRefusal refusal;
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, IsRefusedForItsReason) {
  const CssColourReading reading = ReadCssColour(GetParam().text);
  EXPECT_FALSE(reading.colour.has_value()) << Hex(reading.colour);
  EXPECT_EQ(static_cast<int>(reading.refusal), static_cast<int>(GetParam().refusal));
}

INSTANTIATE_TEST_SUITE_P(
    Css, RefusalTest,
    ::testing::Values(
        RefusalCase{"Empty", "", ColourRefusal::NotOneColour},
        RefusalCase{"WhiteSpaceOnly", " \n\t ", ColourRefusal::NotOneColour},
        RefusalCase{"TwoColours", "red blue", ColourRefusal::NotOneColour},
        RefusalCase{"TwoFunctions", "rgb(1 2 3) rgb(4 5 6)", ColourRefusal::NotOneColour},
        RefusalCase{"Sentence", "the colour is #3a7bc8", ColourRefusal::NotOneColour},
        RefusalCase{"FiveHexDigits", "#12345", ColourRefusal::NotOneColour},
        RefusalCase{"NotHex", "#12345g", ColourRefusal::NotOneColour},
        RefusalCase{"FourWithoutHash", "abcd", ColourRefusal::UnknownName},
        RefusalCase{"Unclosed", "rgb(1 2 3", ColourRefusal::NotOneColour},
        RefusalCase{"Nested", "rgb(calc(1) 2 3)", ColourRefusal::NotOneColour},
        RefusalCase{"MixedSeparators", "rgb(1, 2 3)", ColourRefusal::NotOneColour},
        RefusalCase{"TrailingComma", "rgb(1, 2, 3,)", ColourRefusal::NotOneColour},
        RefusalCase{"StrayCharacter", "rgb(1 2 3) ;", ColourRefusal::NotOneColour},
        RefusalCase{"UnknownName", "reddish", ColourRefusal::UnknownName},
        RefusalCase{"UnknownFunction", "rgbx(1 2 3)", ColourRefusal::UnknownName},
        RefusalCase{"UnknownSpace", "color(adobe-rgb 1 0 0)", ColourRefusal::UnknownName},
        RefusalCase{"TooFewArguments", "rgb(1 2)", ColourRefusal::WrongArgumentCount},
        RefusalCase{"TooManyArguments", "rgb(1 2 3 4)", ColourRefusal::WrongArgumentCount},
        RefusalCase{"TooManyLegacy", "rgba(1, 2, 3, 1, 1)", ColourRefusal::WrongArgumentCount},
        RefusalCase{"NoArguments", "oklch()", ColourRefusal::WrongArgumentCount},
        RefusalCase{"TwoAlphas", "rgb(1 2 3 / 1 1)", ColourRefusal::WrongArgumentCount},
        RefusalCase{"ColorWithoutSpace", "color(1 0 0)", ColourRefusal::WrongArgument},
        RefusalCase{"PercentHue", "hsl(50% 50% 50%)", ColourRefusal::WrongArgument},
        RefusalCase{"LegacyMixed", "rgb(1, 2%, 3)", ColourRefusal::WrongArgument},
        RefusalCase{"LegacyNone", "rgb(none, 2, 3)", ColourRefusal::WrongArgument},
        RefusalCase{"LegacyHslNumbers", "hsl(1, 2, 3)", ColourRefusal::WrongArgument},
        RefusalCase{"CommasInLab", "lab(1, 2, 3)", ColourRefusal::WrongArgument},
        RefusalCase{"UnitOnRgb", "rgb(1px 2 3)", ColourRefusal::WrongArgument},
        RefusalCase{"NaN", "rgb(NaN 0 0)", ColourRefusal::NotFinite},
        RefusalCase{"Infinity", "oklch(50% 0.1 infinity)", ColourRefusal::NotFinite},
        RefusalCase{"HugeNumber", "rgb(1e999 0 0)", ColourRefusal::NotFinite},
        RefusalCase{"HugeLab", "lab(50 1e300 1e300)", ColourRefusal::NotFinite},
        RefusalCase{"HugestExponent", "rgb(1e9223372036854775807 0 0)", ColourRefusal::NotFinite},
        RefusalCase{"ExponentPastLongLong", "rgb(1e99999999999999999999 0 0)",
                    ColourRefusal::NotFinite},
        RefusalCase{"HugeAngle", "hsl(1e308turn 50% 50%)", ColourRefusal::NotFinite},
        RefusalCase{"HexAlpha", "#3a7bc880", ColourRefusal::Translucent},
        RefusalCase{"ShortHexAlpha", "#fff8", ColourRefusal::Translucent},
        RefusalCase{"LegacyAlpha", "rgba(1, 2, 3, 0.5)", ColourRefusal::Translucent},
        RefusalCase{"SlashAlpha", "oklch(50% 0.1 30 / 99.9%)", ColourRefusal::Translucent},
        RefusalCase{"NoneAlpha", "rgb(1 2 3 / none)", ColourRefusal::Translucent},
        RefusalCase{"Transparent", "Transparent", ColourRefusal::Translucent},
        RefusalCase{"TooLong", std::string(1025, ' ') + "red", ColourRefusal::TooLong},
        RefusalCase{"LongestMadeOfSpace", std::string(1020, ' ') + "reed",
                    ColourRefusal::UnknownName},
        RefusalCase{"NulCharacter", std::string("red\0", 4), ColourRefusal::ControlCharacter},
        RefusalCase{"Escape", "\x1b[31mred", ColourRefusal::ControlCharacter},
        RefusalCase{"Delete",
                    "re\x7f"
                    "d",
                    ColourRefusal::ControlCharacter},
        RefusalCase{"C1Control", "red\xc2\x85", ColourRefusal::ControlCharacter},
        RefusalCase{"Vertical", "red\v", ColourRefusal::ControlCharacter}),
    RowName<RefusalCase>);

TEST(CssColourTextTest, FormatsAsCssWritesThem) {
  const TColor colour = MakeColour(0x3A, 0x7B, 0xC8);
  EXPECT_EQ(HexCssText(colour), "#3A7BC8");
  EXPECT_EQ(RgbCssText(colour), "rgb(58, 123, 200)");
  EXPECT_EQ(HslCssText(MakeColour(0x3D, 0x82, 0xC7)), "hsl(210 55% 51%)");
  EXPECT_EQ(HslCssText(clWhite), "hsl(0 0% 100%)");
  EXPECT_EQ(OklchCssText(clBlack), "oklch(0% 0 0)");
  EXPECT_EQ(OklchCssText(clWhite), "oklch(100% 0 0)");
}

}  // namespace
}  // namespace huepick
