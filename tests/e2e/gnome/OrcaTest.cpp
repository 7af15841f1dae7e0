// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ColourTexts.h"
#include "ExactModel.h"
#include "GnomePickerTest.h"
#include "QtOwnOutput.h"

namespace huepick::gnome {
namespace {

using e2e::HexText;

// Orca's own settings for the run: no key echo, no braille, no sounds.
constexpr const char* kOrcaSettings =
    R"({"general": {"enableKeyEcho": false, "enableEchoByCharacter": false,
"enableEchoByWord": false, "enableEchoBySentence": false, "enableBraille": false,
"enableSound": false, "enableTutorialMessages": false},
"profiles": {"default": {"profile": ["Default", "default"]}},
"pronunciations": {}, "keybindings": {}})";

// What Orca says, from its debug log. Orca writes the log through a
// buffered file, which Python flushes line by line on a terminal; so the log
// goes to a pseudo terminal whose other side is read here.
class Speech {
 public:
  explicit Speech(const UnprivilegedUser& user) {
    int terminal = -1;
    if (openpty(&m_reader, &terminal, nullptr, nullptr, nullptr) != 0) {
      throw std::runtime_error("openpty failed");
    }
    m_terminal = ttyname(terminal);
    if (chown(m_terminal.c_str(), user.Uid(), user.Gid()) != 0) {
      throw std::runtime_error("could not hand " + m_terminal + " to the test user");
    }
    close(terminal);
    fcntl(m_reader, F_SETFL, O_NONBLOCK);
  }
  Speech(const Speech&) = delete;
  Speech& operator=(const Speech&) = delete;
  ~Speech() { close(m_reader); }

  [[nodiscard]] const std::string& Terminal() const { return m_terminal; }
  [[nodiscard]] const std::string& Log() {
    Drain();
    return m_log;
  }

  // Each utterance so far, "SPEECH OUTPUT: 'text'" and its voice in Orca 43 and 48.
  std::vector<std::string> Utterances() {
    constexpr std::string_view kSpoken = "SPEECH OUTPUT: '";
    std::vector<std::string> said;
    std::istringstream lines(Log());
    for (std::string line; std::getline(lines, line);) {
      const std::size_t start = line.find(kSpoken);
      // The voice follows at once in Orca 43, after a space in 48.
      std::size_t end = line.find("'{", start);
      end = end != std::string::npos ? end : line.find("' {", start);
      end = end != std::string::npos ? end : line.find_last_of('\'');
      if (start != std::string::npos && end != std::string::npos && end >= start + kSpoken.size()) {
        said.push_back(line.substr(start + kSpoken.size(), end - start - kSpoken.size()));
      }
    }
    return said;
  }

  // Waits until Orca says something that `matches` after the first `after`
  // utterances; the count of utterances up to it, 0 if it did not.
  template <typename Match>
  std::size_t Await(Match matches, std::size_t after) {
    std::size_t heard = 0;
    Deadline(kDefaultWait).Await([&] {
      const std::vector<std::string> said = Utterances();
      for (std::size_t i = after; i < said.size(); ++i) {
        if (matches(said[i])) {
          heard = i + 1;
          return true;
        }
      }
      return false;
    });
    return heard;
  }

 private:
  void Drain() {
    char buffer[4096];
    for (ssize_t got = read(m_reader, buffer, sizeof buffer); got > 0;
         got = read(m_reader, buffer, sizeof buffer)) {
      m_log.append(buffer, static_cast<std::size_t>(got));
    }
  }

  int m_reader = -1;
  std::string m_terminal;
  std::string m_log;
};

// Orca, the screen reader, on the GNOME session's own buses, speaking
// through speech-dispatcher to a silent output; input through mutter's
// remote desktop, as a person's hands give it.
class OrcaTest : public GnomePickerTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(GnomePickerTest::SetUp());
    m_speech = std::make_unique<Speech>(
        UnprivilegedUser::ForTests(Gnome().ArtifactDir() + "/useradd.log"));
    const PrivateDirectory& directory = Gnome().Directory();
    // A silent output: the dummy module through libao's null driver.
    directory.Write("speech-dispatcher/speechd.conf",
                    "AudioOutputMethod \"libao\"\nAddModule \"dummy\" \"sd_dummy\" "
                    "\"dummy.conf\"\nDefaultModule dummy\n");
    directory.Write("speech-dispatcher/modules/dummy.conf", "");
    directory.Write(".libao", "default_driver=null\n");
    directory.Write("orca/user-settings.conf", kOrcaSettings);
    // Orca will not start while another Orca of the user runs, on whatever
    // bus: it asks pgrep, which here finds none, so tests run side by side.
    // Orca 43 also saves and sets the X keyboard's modifiers with xkbcomp on
    // $DISPLAY at start, which a session without X does not have; that does
    // nothing here.
    InstallScript("pgrep", "exit 1");
    InstallScript("xkbcomp", "exit 0");
    Gnome().RunBeside({"speech-dispatcher", "--run-single", "--timeout", "0", "--log-dir",
                       directory.Path(), "--config-dir", directory.File("speech-dispatcher")},
                      {}, "speech-dispatcher.log");
    Gnome().RunBeside(
        {"orca", "--user-prefs", directory.File("orca"), "--debug-file", m_speech->Terminal()},
        {{"PATH", directory.File("bin") + ":/usr/bin:/bin"}, {"DISPLAY", ":0"}}, "orca.log");
    ASSERT_GT(m_speech->Await([](const std::string&) { return true; }, 0), 0U)
        << "Orca said nothing";
    // A program started once Orca runs finds the screen reader's flag set.
    Gnome().StartProgram("huepick-beside-orca.log");
    ParkPointer();
    ASSERT_TRUE(ClientSizeBecomes(StartClientSize()));
    ASSERT_TRUE(Shows(AwaitedAtStart()));
    m_said = m_speech->Await(
        [](const std::string& text) { return text.rfind("Point image", 0) == 0; }, 0);
    ASSERT_GT(m_said, 0U) << "Orca did not speak the point";
  }
  void TearDown() override {
    if (m_speech) {
      std::ofstream(Gnome().ArtifactDir() + "/orca-debug.log") << m_speech->Log();
    }
    GnomePickerTest::TearDown();
  }

  // Orca 48 asks for window:destroy events, which Qt 6.8's AT-SPI bridge does
  // not know and says so each time it is asked; that line is Qt's own.
  [[nodiscard]] std::string Unexpected(std::string output) const override {
    return e2e::WithoutLine(
        std::move(output),
        "qt.accessibility.atspi: Subscription string not handled: \"Window:Destroy:\"\n");
  }

  // A shell script of the session's own in its bin folder, found before the system's.
  void InstallScript(const std::string& name, const std::string& body) {
    const std::string script = Gnome().ArtifactDir() + "/" + name;
    std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
    Gnome().Directory().Write("bin/" + name, "");
    Gnome().Directory().Install(script, "bin/" + name);
  }

  // Waits for Orca to say `text` after what it said so far.
  ::testing::AssertionResult Hears(const std::string& text) {
    const std::size_t heard =
        m_speech->Await([&](const std::string& said) { return said == text; }, m_said);
    if (heard == 0) {
      return ::testing::AssertionFailure() << "Orca did not say \"" << text << "\"";
    }
    m_said = heard;
    return ::testing::AssertionSuccess();
  }
  void ExpectSaidOnce(const std::vector<std::string>& texts) {
    const std::vector<std::string> said = m_speech->Utterances();
    for (const std::string& text : texts) {
      EXPECT_EQ(std::count(said.begin(), said.end(), text), 1) << text;
    }
  }

 private:
  std::unique_ptr<Speech> m_speech;
  std::size_t m_said = 0;
};

TEST_F(OrcaTest, SpeaksTheHueAndEveryPickByKeysAndByMouse) {
  const Rect bar = Layout().HueImg();
  Gnome().TapKeys({XK_Next});
  const std::string hue = "Hue 1 " + HexText(huepick::testing::ModelHueRow(1, bar.height));
  ASSERT_TRUE(Hears(hue));

  const TColor point = SquarePixel(RowHue(1), 1, 0);
  Gnome().TapKeys({XK_Right});
  ASSERT_TRUE(Hears(HexText(point)));
  Gnome().TapKeys({XK_Return});
  ASSERT_TRUE(Hears("Foreground " + HexText(point)));

  const TColor clicked = SquarePixel(RowHue(1), 150, 40);
  Desktop().Click(OnSquare(150, 40), Button::Left);
  ASSERT_TRUE(Hears("Foreground " + HexText(clicked)));
  const TColor right = SquarePixel(RowHue(1), 40, 150);
  Desktop().Click(OnSquare(40, 150), Button::Right);
  ASSERT_TRUE(Hears("Background " + HexText(right)));
  ExpectSaidOnce({hue, "Foreground " + HexText(point), "Foreground " + HexText(clicked),
                  "Background " + HexText(right)});
}

}  // namespace
}  // namespace huepick::gnome
