// Build-time tool: the --help text of a program, taken from its man page's scdoc source, so
// that the two say the same things from one text. The help is the usage (the SYNOPSIS), the
// summary of the NAME line, and the OPTIONS and ENVIRONMENT sections, as plain text.
// Writes a source that defines HELP_TEXT (apps/program_help.h).
//
//   help_from_page PAGE.scd OUTPUT.cpp

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The text without scdoc's markup: *bold* and _underlined_ lose their marks, an underscore
// inside a word stays, and a backslash gives the character after it as it is.
std::string plainText(const std::string& line) {
    std::string plain;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\' && i + 1 < line.size()) {
            plain += line[++i];
        } else if (c == '*') {
            continue;
        } else if (c == '_' && !(i > 0 && isWordCharacter(line[i - 1]) && i + 1 < line.size() &&
                                 isWordCharacter(line[i + 1]))) {
            continue;
        } else {
            plain += c;
        }
    }
    return plain;
}

// The lines of each section by its heading, blank lines kept.
std::map<std::string, std::vector<std::string>> sectionsOf(std::istream& page) {
    std::map<std::string, std::vector<std::string>> sections;
    std::vector<std::string>* current = nullptr;
    std::string line;
    while (std::getline(page, line)) {
        if (line.rfind("# ", 0) == 0) {
            current = &sections[line.substr(2)];
        } else if (current != nullptr) {
            current->push_back(line);
        }
    }
    return sections;
}

constexpr size_t HELP_WIDTH = 79;

// The words of a paragraph filled into lines of HELP_WIDTH at most, each after indent.
std::string filled(const std::string& indent, const std::string& paragraph) {
    std::istringstream words(paragraph);
    std::string text;
    std::string line;
    std::string word;
    while (words >> word) {
        if (!line.empty() && indent.size() + line.size() + 1 + word.size() > HELP_WIDTH) {
            text += indent + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return line.empty() ? text : text + indent + line + "\n";
}

// A section as the help shows it: a term (a line of its own above an indented block) at
// two blanks, the block below it at eight, a paragraph of its own at two, each filled anew.
std::string sectionText(const std::string& title, const std::vector<std::string>& lines) {
    std::string text = title + ":\n";
    std::string paragraph;
    bool indented = false;
    bool first = true;
    const auto endParagraph = [&](bool blankAfter) {
        if (!paragraph.empty()) {
            text += filled(indented ? "        " : "  ", paragraph);
            paragraph.clear();
        }
        if (blankAfter && !first) {
            text += "\n";
        }
    };
    for (const std::string& line : lines) {
        if (line.empty()) {
            endParagraph(!paragraph.empty());
            continue;
        }
        const bool lineIndented = line[0] == '\t';
        if (lineIndented != indented) {
            endParagraph(false);
        }
        indented = lineIndented;
        first = false;
        paragraph += " " + plainText(lineIndented ? line.substr(1) : line);
    }
    endParagraph(false);
    while (text.size() > 1 && text[text.size() - 1] == '\n' && text[text.size() - 2] == '\n') {
        text.pop_back();
    }
    return text;
}

std::string usageText(const std::vector<std::string>& synopsis) {
    std::string text;
    for (const std::string& line : synopsis) {
        if (!line.empty()) {
            text += (text.empty() ? "Usage: " : "       ") + plainText(line) + "\n";
        }
    }
    return text;
}

// "voxtela - Boolean set operations ..." gives "Boolean set operations ....".
std::string summaryText(const std::vector<std::string>& name) {
    for (const std::string& line : name) {
        const size_t dash = line.find(" - ");
        if (dash != std::string::npos) {
            std::string summary = plainText(line.substr(dash + 3));
            if (!summary.empty() && summary[0] >= 'a' && summary[0] <= 'z') {
                summary[0] = static_cast<char>(summary[0] - 'a' + 'A');
            }
            return summary + ".\n";
        }
    }
    return "";
}

std::string cString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\n') {
            quoted += "\\n\"\n    \"";
        } else if (c == '"' || c == '\\') {
            quoted += std::string("\\") + c;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "Usage: help_from_page PAGE.scd OUTPUT.cpp\n");
        return 2;
    }
    std::ifstream page(argv[1]);
    if (!page) {
        fprintf(stderr, "help_from_page: cannot read %s\n", argv[1]);
        return 1;
    }
    auto sections = sectionsOf(page);
    if (sections["SYNOPSIS"].empty() || sections["OPTIONS"].empty()) {
        fprintf(stderr, "help_from_page: %s has no SYNOPSIS or no OPTIONS\n", argv[1]);
        return 1;
    }
    std::string help = usageText(sections["SYNOPSIS"]) + summaryText(sections["NAME"]) + "\n" +
                       sectionText("Options", sections["OPTIONS"]);
    if (!sections["ENVIRONMENT"].empty()) {
        help += "\n" + sectionText("Environment", sections["ENVIRONMENT"]);
    }
    std::ofstream out(argv[2]);
    out << "// Generated by help_from_page from " << argv[1] << ".\n"
        << "extern const char HELP_TEXT[];\n"
        << "const char HELP_TEXT[] =\n    " << cString(help) << ";\n";
    out.close();
    if (!out) {
        fprintf(stderr, "help_from_page: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
