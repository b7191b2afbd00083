#pragma once
// Disk calls for the whole-file writer that fail at one call, or stop there as a kill would: that
// call and every later one do nothing, so the disk keeps what the process had done before it died.

#include "core/Bas_File_Access.h"

#include <QStringList>
#include <cerrno>

class FaultyDisk : public Bas_File_Access::DiskCalls {
public:
    enum class Fault { Fail, Kill };

    // Counts the calls (and names them in `made`) without failing any.
    FaultyDisk() = default;
    // Fails call number `at` (from 1) with `error`, or kills the process there.
    FaultyDisk(int at, Fault fault, int error = EIO) : m_at(at), m_fault(fault), m_error(error) {}

    QStringList made;
    bool killed() const { return m_killed; }

    int createNew(const QByteArray& path) override { return pass("create", [&] { return DiskCalls::createNew(path); }); }
    qint64 write(int fd, const char* data, qint64 size) override
    {
        return pass("write", [&] { return DiskCalls::write(fd, data, size); });
    }
    int setMode(int fd, unsigned mode) override { return pass("setMode", [&] { return DiskCalls::setMode(fd, mode); }); }
    int syncFile(int fd) override { return pass("syncFile", [&] { return DiskCalls::syncFile(fd); }); }
    int rename(const QByteArray& from, const QByteArray& to) override
    {
        return pass("rename", [&] { return DiskCalls::rename(from, to); });
    }
    int unlink(const QByteArray& path) override { return pass("unlink", [&] { return DiskCalls::unlink(path); }); }
    int syncFolder(const QByteArray& folder) override
    {
        return pass("syncFolder", [&] { return DiskCalls::syncFolder(folder); });
    }

private:
    template <class Call>
    auto pass(const char* name, Call call) -> decltype(call())
    {
        made << QLatin1String(name);
        if (!m_killed && made.size() == m_at) {
            m_killed = m_fault == Fault::Kill;
            errno = m_error;
            return -1;
        }
        if (m_killed) {
            errno = EIO;
            return -1;
        }
        return call();
    }

    int m_at = 0;
    Fault m_fault = Fault::Fail;
    int m_error = EIO;
    bool m_killed = false;
};
