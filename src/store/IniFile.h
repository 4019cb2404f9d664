#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The settings file as the lines it holds, so that a change touches only the lines of the keys it
// changes: comments, other programs' sections, their escapes and the order of keys stay byte for
// byte. Values are written in the escaped form Qt's INI files use (so files of earlier versions
// and of other programs read alike), and read back from it; a value with a backslash that starts
// none of those escapes was typed by hand and is taken as it stands ("C:\Hilfe\neu\datei.chm").
// Blank lines around a section belong to it: removing a section takes them along. A byte-order
// mark at the start and the file's line breaks (LF, CR LF or CR alone) stay as they are; new lines
// take the line break of the first line.
class IniFile {
public:
    explicit IniFile(const QByteArray &bytes = {});

    QByteArray bytes() const;

    bool hasSection(const QString &section) const;
    // The text of the key's last line in the section; nothing when it is missing or holds no text
    // (such as "@Invalid()").
    std::optional<QString> value(const QString &section, const QString &key) const;
    // Replaces the value of each line of the key, or adds one line at the end of the section, or
    // adds the section at the end of the file.
    void setValue(const QString &section, const QString &key, const QString &text);
    // Removes the section's headers, its key lines and its blank lines; comments stay. False when
    // the file has no such section.
    bool removeSection(const QString &section);

    // One value in the form a line holds it after "=", and back.
    static QByteArray escapedValue(const QString &text);
    static std::optional<QString> unescapedValue(QByteArrayView raw);

private:
    struct Line {
        QByteArray text; // without its line break
        QByteArray ending; // "\n", "\r\n", "\r" or empty for a last line without one
    };
    enum class Kind { Header, Key, Blank, Other };
    struct Parsed {
        Kind kind = Kind::Other;
        QString name; // the section of a header, the key of a key line
        QByteArrayView value; // a key line's text after "="
    };

    static Parsed parse(const Line &line);
    // The index of each line's section header, -1 before the first.
    QList<qsizetype> sectionOfLines(const QString &section) const;
    QByteArray newLineEnding() const;

    QByteArray m_mark; // a UTF-8 byte-order mark before the first line, or nothing
    QList<Line> m_lines;
};
