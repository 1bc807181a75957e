// What only the server does: losing it, TLS and the address rules.
#include <cstdlib>
#include <thread>

#include "engine_table.h"

namespace {

class Server : public EngineTest {
  protected:
    Engine engine() const override { return Engine::Server; }
};

TEST_F(Server, ALostConnectionFailsTheCallAndTheNextCallReconnects) {
    auto killer = data.connect();
    const std::string pid = first("SELECT pg_backend_pid()");
    sqlkit::Transaction transaction(*db);
    ASSERT_TRUE(insert(*db, 1));
    ASSERT_TRUE(killer->exec("SELECT pg_terminate_backend(" + pid + ", 10000)"));

    // Every later statement of the call fails with the engine's words; nothing is half-written.
    EXPECT_FALSE(insert(*db, 2));
    sqlkit::Statement s = db->prepare("SELECT 1");
    EXPECT_FALSE(s.ok());
    EXPECT_FALSE(s.error().empty());
    EXPECT_FALSE(transaction.commit());

    std::string error;
    ASSERT_TRUE(db->readyForCall(&error)) << error;
    EXPECT_NE(first("SELECT pg_backend_pid()"), pid);
    EXPECT_EQ(first("SELECT count(*) FROM t"), "0");
    EXPECT_TRUE(insert(*db, 3));
}

class StoppedServer : public Server {
  protected:
    PgServer& server() const override { return ownServer(); }
};

TEST_F(StoppedServer, AStoppedServerFailsEachCallUntilItIsBack) {
    ASSERT_TRUE(server().stop());
    std::string error;
    EXPECT_FALSE(db->readyForCall(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(insert(*db, 1));
    EXPECT_FALSE(db->readyForCall(nullptr));
    ASSERT_TRUE(server().start());
    ASSERT_TRUE(db->readyForCall(&error)) << error;
    EXPECT_TRUE(insert(*db, 2));
    EXPECT_TRUE(data.connect());
}

TEST(ServerTls, OverTcpTheServerIsVerifiedAndTlsRequiredUnlessTheStringSaysOtherwise) {
    PgServer server(true);
    if (!server.problem().empty()) GTEST_SKIP() << server.problem();
    std::string error;
    // verify-full: the certificate must come from the given authority and name the host.
    const std::string verified = server.tcpConninfo() + " sslmode=verify-full sslrootcert=";
    const std::string asLocalhost = " host=localhost hostaddr=127.0.0.1";
    EXPECT_TRUE(sqlkit::openServer(verified + server.caFile() + asLocalhost, &error)) << error;
    EXPECT_FALSE(sqlkit::openServer(verified + server.caFile(), &error));  // as 127.0.0.1
    EXPECT_NE(error.find("does not match host name"), std::string::npos) << error;
    TempDir other;
    const std::string otherCa = (other.path() / "ca.crt").string();
    ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=other "
                           "-keyout /dev/null -out " +
                           otherCa + " >/dev/null 2>&1")
                              .c_str()),
              0);
    EXPECT_FALSE(sqlkit::openServer(verified + otherCa + asLocalhost, &error));
    EXPECT_NE(error.find("certificate verify failed"), std::string::npos) << error;

    auto secure = sqlkit::openServer(server.tcpConninfo(), &error);
    ASSERT_TRUE(secure) << error;
    sqlkit::Statement tls =
        secure->prepare("SELECT ssl::int FROM pg_stat_ssl WHERE pid = pg_backend_pid()");
    ASSERT_TRUE(tls.step()) << tls.error();
    EXPECT_EQ(tls.integer(0), 1);

    // A server that stops offering TLS is refused, unless the string asks for no TLS.
    ASSERT_TRUE(secure->exec("ALTER SYSTEM SET ssl = off")) << secure->lastError();
    ASSERT_TRUE(secure->exec("SELECT pg_reload_conf()"));
    // The server takes the change in a moment; a new session shows when it has.
    const std::string plain = server.tcpConninfo() + " sslmode=disable";
    for (int tries = 0; tries < 100; ++tries) {
        auto probe = sqlkit::openServer(plain, &error);
        ASSERT_TRUE(probe) << error;
        sqlkit::Statement ssl = probe->prepare("SHOW ssl");
        if (ssl.step() && ssl.text(0) == "off") break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_FALSE(sqlkit::openServer(server.tcpConninfo(), &error));
    EXPECT_NE(error.find("SSL"), std::string::npos) << error;
    EXPECT_TRUE(sqlkit::openServer(plain, &error)) << error;
}

TEST(ServerAddress, APasswordOrAnUnreadableStringIsRefused) {
    const std::pair<const char*, bool> cases[] = {
        {"host=db.local dbname=leaflet sslmode=require", true},
        {"host=db.local password=secret", false},
        {"postgresql://clerk:secret@db.local/leaflet", false},
        {"host=db.local dbname='unclosed", false},
    };
    for (const auto& [address, accepted] : cases) {
        std::string problem;
        EXPECT_EQ(sqlkit::checkServerAddress(address, &problem), accepted) << address;
        EXPECT_EQ(problem.empty(), accepted) << address;
    }
    std::string error;
    EXPECT_FALSE(sqlkit::openServer("host=db.local password=secret", &error));
    EXPECT_NE(error.find("password"), std::string::npos);
}

}  // namespace
