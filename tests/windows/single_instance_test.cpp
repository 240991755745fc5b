// One running program per settings folder: the second start finds the first and asks it to come
// forward; other folders and the socket of a killed program do not stand in the way.

#include "shell/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "window_test_support.h"

namespace chronivo {
namespace {

TEST(SingleInstance, ASecondClaimOnTheSameFolderAsksTheFirstToComeForward) {
    QTemporaryDir settings, other;
    SingleInstance first(settings.path().toStdString());
    int asked = 0;
    QObject::connect(&first, &SingleInstance::ComeForward, [&] { ++asked; });
    ASSERT_TRUE(first.Claim());

    // The same folder by another spelling is the same program.
    SingleInstance second((settings.path() + "/./").toStdString());
    EXPECT_EQ(second.SocketPath(), first.SocketPath());
    EXPECT_FALSE(second.Claim());
    EXPECT_TRUE(test::WaitUntil([&] { return asked == 1; }, 3000));

    SingleInstance elsewhere(other.path().toStdString());
    EXPECT_NE(elsewhere.SocketPath(), first.SocketPath());
    EXPECT_TRUE(elsewhere.Claim());
    test::HandleEventsFor(50);
    EXPECT_EQ(asked, 1);
}

TEST(SingleInstance, TheSocketOfAProgramThatWasKilledIsTakenOver) {
    QTemporaryDir settings;
    QString path;
    {
        SingleInstance probe(settings.path().toStdString());
        path = probe.SocketPath();
    }
    // A socket file nobody listens on, as a killed program leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(path));

    SingleInstance first(settings.path().toStdString());
    EXPECT_TRUE(first.Claim());
    SingleInstance second(settings.path().toStdString());
    EXPECT_FALSE(second.Claim()) << "the new program listens there now";
}

}  // namespace
}  // namespace chronivo
