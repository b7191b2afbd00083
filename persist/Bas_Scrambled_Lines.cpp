#include "persist/Bas_Scrambled_Lines.h"

#include "core/Random.h"
#include "persist/Bas_Encode_Decode.h"
#include "shell/Bas_File_Access.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cmath>
#include <limits>

namespace Bas_Scrambled_Lines {

namespace {
constexpr qint64 ChunkBytes = 64 * 1024;
}

bool Reader::fill()
{
    m_pos = 0;
    m_buffer = m_device ? m_device->read(ChunkBytes) : QByteArray();
    return !m_buffer.isEmpty();
}

bool Reader::next(QString& line)
{
    QByteArray bytes;
    bool found = false;
    for (;;) {
        if (m_pos >= m_buffer.size() && !fill())
            break;
        found = true;
        const char* data = m_buffer.constData();
        const qsizetype size = m_buffer.size();
        qsizetype end = m_pos;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        const qsizetype room = MaxLineBytes - bytes.size();
        const qsizetype take = qMin(end - m_pos, room);
        if (take > 0)
            bytes.append(data + m_pos, take);
        if (end == size) {
            m_pos = size;
            continue;
        }
        const char ending = data[end];
        m_pos = end + 1;
        if (ending == '\r') {
            if (m_pos >= m_buffer.size())
                fill();
            if (m_pos < m_buffer.size() && m_buffer.at(m_pos) == '\n')
                ++m_pos;
        }
        break;
    }
    line = Bas_File_Access::From_Bytes(bytes);
    return found;
}

QString Encoded_Line(const QString& key, const QString& value)
{
    QString line = Bas_Encode_Decode::Encode_Line(key + value);
    line.remove(QLatin1Char('\r'));
    line.remove(QLatin1Char('\n'));
    return line;
}

void Write_Line(QIODevice& device, const QString& key, const QString& value)
{
    device.write(Bas_File_Access::To_Bytes(Encoded_Line(key, value)));
    device.write("\r\n", 2);
}

bool Write_File(const QString& path, const std::function<void(QIODevice&)>& writer)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    writer(file);
    return file.commit();
}

bool Open_For_Reading(QFile& file)
{
    // A folder or a pipe under a file's name must not block or fail oddly: only plain files open.
    if (!QFileInfo(file.fileName()).isFile())
        return false;
    return file.open(QIODevice::ReadOnly);
}

QString Trim_Spaces(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

qint32 Number(const QString& value)
{
    return Round(Bas_File_Access::Val(value));
}

bool Integer(const QString& value, qint32& field)
{
    bool ok = false;
    const double number = Trim_Spaces(value).toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    const double rounded = std::nearbyint(number);
    if (rounded < static_cast<double>(std::numeric_limits<qint32>::min())
        || rounded > static_cast<double>(std::numeric_limits<qint32>::max()))
        return false;
    field = static_cast<qint32>(rounded);
    return true;
}

} // namespace Bas_Scrambled_Lines
