// nmr-manpage PROGRAM OUT: writes the manual page of Nmr or nmr-shell, made from the very usage
// text the program prints, so the two never tell different things.
#include "ShellUsageText.h"
#include "cli/UsageText.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The text as it is, line for line: troff's escape character and control lines defused, and
// hyphens written as the minus signs that options are.
std::string Verbatim(const std::string& text)
{
    std::string out;
    bool lineStart = true;
    for (char c : text) {
        if (lineStart && (c == '.' || c == '\''))
            out += "\\&";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        lineStart = c == '\n';
    }
    return out;
}

std::string Page(const std::string& name, const std::string& summary, const std::string& usage, const std::string& more)
{
    std::string upper;
    for (char c : name)
        upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return ".TH " + upper + " 1 \"\" \"Nomora\" \"User Commands\"\n"
           ".SH NAME\n" + Verbatim(name) + " \\- " + summary + "\n"
           ".SH SYNOPSIS\n.nf\n" + Verbatim(usage) + ".fi\n" + more +
           ".SH SEE ALSO\n" + (name == "Nmr" ? "\\fBnmr-shell\\fR(1)" : "\\fBNmr\\fR(1)") + "\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("Usage: nmr-manpage Nmr|nmr-shell OUT\n", stderr);
        return 2;
    }
    const std::string program = argv[1];
    std::string page;
    if (program == "Nmr") {
        page = Page("Nmr", "batch file renamer: the rename window, and renames without one", UsageText::Commands,
                    ".SH OPTIONS\n.nf\n" + Verbatim(std::string(UsageText::Options).substr(1)) + ".fi\n");
    } else if (program == "nmr-shell") {
        page = Page("nmr-shell", "the file manager's side of Nomora: its context-menu command, droplets and launchers",
                    kShellUsage, std::string());
    } else {
        std::fprintf(stderr, "nmr-manpage: no manual page for %s\n", program.c_str());
        return 2;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << page;
    out.close();
    return out ? 0 : 1;
}
