/*
 * Builds the XML text of the settings dialog as one string. ConfigXml reads the defaults from a
 * TOptions made over a profile without keys, then the helpers append their parts to one stream in
 * the order the dialog shows them. Screen names and location presets come from the same tables the
 * program uses, and table texts and defaults pass through Escaped before they enter the XML.
 */
#include "config_xml.h"

#include <sstream>

#include "opts.h"
#include "setup/location_presets.h"
#include "setup/screen_boxes.h"

namespace {

// A profile without keys, so that TOptions holds the defaults.
class EmptyProfile : public Profile {
public:
    std::string ReadString(const std::string&, const std::string&, const std::string& defaultValue,
                           std::size_t) override {
        return defaultValue;
    }
    void WriteString(const std::string&, const std::string&, const std::string&) override {}
};

// Works in a single pass, so the ampersands it writes are not escaped again: A<B becomes A&lt;B.
// Other bytes pass unchanged and must therefore suit the encoding named in the XML header.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// The daemon runs a command line that holds a quote through /bin/sh, which
// keeps the presets' double blanks.
std::string QuotedArgument(const std::string& text) { return "'" + text + "'"; }

void WriteScreenBoxes(std::ostream& out) {
    // Rounds up, so an odd count puts the extra box on the left: 13 screens give 7, with 1 to 7 in
    // the first column and 8 to 13 in the second.
    const int firstColumn = (ScreenCount + 1) / 2;
    out << "  <hgroup>\n   <vgroup>\n";
    for (int screen = 1; screen <= ScreenCount; ++screen) {
        if (screen == firstColumn + 1) out << "   </vgroup>\n   <vgroup>\n";
        // The argument belongs to the unchecked state: a checked box adds nothing to the command
        // line, and clearing screen 3 adds "-skip 3".
        out << "    <boolean id=\"screen-" << screen << "\" _label=\""
            << Escaped(ScreenBoxCaption(ScreenNames[screen - 1])) << "\" arg-unset=\"-skip " << screen
            << "\"/>\n";
    }
    out << "   </vgroup>\n  </hgroup>\n\n";
}

// The preset equal to the default passes nothing; the others pass the option.
void WriteLocation(std::ostream& out, const char* id, const char* label, const char* option,
                   const std::string& defaultValue) {
    out << "  <select id=\"" << id << "\">\n";
    for (std::size_t i = 0; i < LocationPresets.size(); ++i) {
        const std::string preset = LocationPresets[i];
        // Ids count from 1, as in location-1, and stay unique because each list puts its own id in
        // front.
        out << "    <option id=\"" << id << '-' << i + 1 << "\" _label=\"" << label << ": "
            << Escaped(preset) << '"';
        // Quoted for the shell first, then escaped for the XML: the dialog undoes the escaping
        // when it reads the file, and the shell the quotes when it runs the command. An option
        // without arg-set stands for the default, so the comparison must be with the exact default
        // text.
        if (preset != defaultValue) out << " arg-set=\"" << option << ' ' << Escaped(QuotedArgument(preset)) << '"';
        out << "/>\n";
    }
    out << "  </select>\n\n";
}

void WriteText(std::ostream& out, const char* id, const char* label, const char* option) {
    // The dialog puts the entered text in place of the percent sign.
    out << "  <string id=\"" << id << "\" _label=\"" << label << "\" arg=\"" << option << " %\"/>\n";
}

// Shows the default rank and name in the text, so the description follows when the defaults
// change.
void WriteDescription(std::ostream& out, const TOptions& defaults) {
    out << "  <_description>\n"
           "Black full-screen read-outs in large bold capitals imitate the computer\n"
           "displays of a moon base: blinking alerts, analyses that build up line by\n"
           "line, a counter, a clock and an offline test picture.\n\n"
           "Unchecked screens do not play. Without a rank or a name the saver shows \""
        << Escaped(defaults.Rank) << "\" and \"" << Escaped(defaults.Name)
        << "\". A location other than the presets goes on the command line: -location TEXT or -security TEXT.\n"
           "  </_description>\n";
}

}  // namespace

std::string ConfigXml() {
    EmptyProfile noKeys;
    const TOptions defaults(noKeys);
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n"
           "<screensaver name=\"orvane-kestrune\" _label=\"Orvane Kestrune\">\n\n"
           "  <command arg=\"-root\"/>\n\n";
    WriteScreenBoxes(out);
    WriteLocation(out, "location", "Offline screen location", "-location", defaults.Location);
    // The lone blank here and before the second text indents each line one step deeper than
    // WriteText does by itself.
    out << "  <hgroup>\n ";
    WriteText(out, "rank", "Rank", "-rank");
    out << " ";
    WriteText(out, "name", "Name", "-name");
    out << "  </hgroup>\n\n";
    WriteLocation(out, "security", "Security alert location", "-security", defaults.Security);
    WriteDescription(out, defaults);
    out << "</screensaver>\n";
    return out.str();
}
