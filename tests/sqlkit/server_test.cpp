// What only the server does: losing it, TLS and the address rules.
#include <cstdlib>
#include <fstream>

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
    EXPECT_EQ(db->lastFault(), sqlkit::Fault::Lost);
    sqlkit::Statement s = db->prepare("SELECT 1");
    EXPECT_FALSE(s.ok());
    EXPECT_FALSE(s.error().empty());
    EXPECT_FALSE(transaction.commit());

    std::string error;
    ASSERT_TRUE(db->readyForCall(&error)) << error;
    EXPECT_NE(first("SELECT pg_backend_pid()"), pid);
    // The new session keeps the limits of the first.
    EXPECT_EQ(first("SHOW idle_in_transaction_session_timeout"), "30s");
    EXPECT_EQ(first("SELECT count(*) FROM t"), "0");
    EXPECT_TRUE(insert(*db, 3));
}

TEST_F(Server, AStatementIsPreparedOncePerSessionAndKeptThroughFailuresAndReconnects) {
    const std::string text = "SELECT count(*) FROM t WHERE n > ?";
    const auto countAbove = [&](sqlkit::Statement& s, long long n) {
        s.bindInt(1, n);
        return s.step() ? s.integer(0) : -1;
    };
    // How many statements of that text the session keeps prepared.
    const auto preparedCount = [&] {
        return first(
            "SELECT count(*) FROM pg_prepared_statements WHERE statement = "
            "'SELECT count(*) FROM t WHERE n > $1'");
    };
    ASSERT_TRUE(insert(*db, 1));
    {
        // Two users of one text at once each run their own.
        sqlkit::Statement outer = db->prepare(text);
        EXPECT_EQ(countAbove(outer, 0), 1);
        sqlkit::Statement inner = db->prepare(text);
        EXPECT_EQ(countAbove(inner, 5), 0);
        EXPECT_EQ(outer.integer(0), 1);
    }
    EXPECT_EQ(preparedCount(), "2");
    for (long long n : {0, 1, 2}) {
        sqlkit::Statement again = db->prepare(text);
        EXPECT_EQ(countAbove(again, n), n == 0 ? 1 : 0);
    }
    EXPECT_EQ(preparedCount(), "2");
    {
        sqlkit::Transaction failing(*db);
        sqlkit::Statement bad = db->prepare("SELECT 1 / (n - 1) FROM t");
        EXPECT_FALSE(bad.step());
        EXPECT_TRUE(bad.failed());
        sqlkit::Statement afterFailure = db->prepare(text);
        EXPECT_EQ(countAbove(afterFailure, 0), -1);
    }
    ASSERT_TRUE(db->readyForCall(nullptr));
    {
        sqlkit::Statement afterRollback = db->prepare(text);
        EXPECT_EQ(countAbove(afterRollback, 0), 1);
    }
    auto killer = data.connect();
    ASSERT_TRUE(killer->exec("SELECT pg_terminate_backend(" + first("SELECT pg_backend_pid()") +
                             ", 10000)"));
    std::string error;
    ASSERT_TRUE(db->readyForCall(&error)) << error;
    sqlkit::Statement afterReconnect = db->prepare(text);
    EXPECT_EQ(countAbove(afterReconnect, 0), 1) << afterReconnect.error();
}

TEST(ServerTls, OverTcpTheCertificateIsVerifiedAndTheSessionLimited) {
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
    // A name elsewhere with a root certificate and no sslmode is verified in full: the
    // certificate names localhost.
    EXPECT_FALSE(sqlkit::openServer(
        server.tcpConninfo() + " host=db.invalid hostaddr=127.0.0.1 sslrootcert=" + server.caFile(),
        &error));
    EXPECT_NE(error.find("does not match host name"), std::string::npos) << error;

    auto secure = sqlkit::openServer(server.tcpConninfo(), &error);
    ASSERT_TRUE(secure) << error;
    sqlkit::Statement tls =
        secure->prepare("SELECT ssl::int FROM pg_stat_ssl WHERE pid = pg_backend_pid()");
    ASSERT_TRUE(tls.step()) << tls.error();
    EXPECT_EQ(tls.integer(0), 1);
    // The server drops a terminal gone from the network, or stalled in a transaction, within a
    // minute.
    for (const auto& [setting, value] : {std::pair{"tcp_keepalives_idle", "20"},
                                         {"tcp_keepalives_interval", "10"},
                                         {"tcp_keepalives_count", "3"},
                                         {"idle_in_transaction_session_timeout", "30s"}}) {
        sqlkit::Statement show = secure->prepare(std::string("SHOW ") + setting);
        ASSERT_TRUE(show.step()) << show.error();
        EXPECT_EQ(show.text(0), value) << setting;
    }
}

TEST(ServerAddress, AStringIsRefusedOrGivenTheTlsItsPlaceAsks) {
    TempDir home;
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.path().c_str(), 1);
    std::filesystem::create_directories(home.path() / ".postgresql");
    // `asks`: the sslmode asked for; "" the mode written; "warn" the mode written, unverified.
    struct Case {
        const char *name, *conninfo, *variable, *value, *asks;
    };
    const Case cases[] = {
        {"a socket folder", "host=/run/postgresql", "", "", "require"},
        {"libpq's default socket", "dbname=d", "", "", "require"},
        {"loopback names", "host=localhost,::1 hostaddr=127.0.0.1,::1", "", "", "require"},
        {"local with a mode written", "host=127.0.0.1 sslmode=disable", "", "", ""},
        {"remote, no root certificate", "host=db.lan dbname=d", "", "", "refused"},
        {"remote address", "host=localhost hostaddr=192.168.1.5", "", "", "refused"},
        {"one remote among the hosts", "host=localhost,db.lan", "", "", "refused"},
        {"remote host from PGHOST", "dbname=d", "PGHOST", "db.lan", "refused"},
        {"sslrootcert written", "host=db.lan sslrootcert=/etc/ca.crt", "", "", "verify-full"},
        {"PGSSLROOTCERT", "host=db.lan", "PGSSLROOTCERT", "/etc/ca.crt", "verify-full"},
        {"root.crt at home", "host=db.lan", "root.crt", "", "verify-full"},
        {"require written", "host=db.lan sslmode=require", "", "", "warn"},
        {"disable from PGSSLMODE", "host=db.lan", "PGSSLMODE", "disable", "warn"},
        {"verify-ca written", "host=db.lan sslmode=verify-ca", "", "", ""},
        {"a password", "host=db.lan sslmode=require password=secret", "", "", "refused"},
        {"a password in an address", "postgresql://clerk:secret@db.lan/d?sslmode=require", "", "",
         "refused"},
        {"an unreadable string", "host=db.lan sslmode=require dbname='unclosed", "", "", "refused"},
    };
    const auto rootCert = home.path() / ".postgresql" / "root.crt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string_view(c.variable) == "root.crt") std::ofstream(rootCert) << "a certificate";
        if (*c.value) setenv(c.variable, c.value, 1);
        std::string problem;
        const auto settings = sqlkit::connectSettings(c.conninfo, &problem);
        const std::string_view asks = c.asks;
        EXPECT_EQ(problem.empty(), asks != "refused") << problem;
        if (settings) {
            const bool modeAsked = settings->front().first == "sslmode";
            EXPECT_EQ(modeAsked ? settings->front().second : "", asks == "warn" ? "" : asks);
            EXPECT_EQ(sqlkit::tlsChoice(c.conninfo).unverified, asks == "warn");
        }
        if (*c.value) unsetenv(c.variable);
        std::filesystem::remove(rootCert);
    }
    setenv("HOME", oldHome.c_str(), 1);
    const sqlkit::ConnectSettings asked = {
        {"sslmode", "verify-full"}, {"connect_timeout", "10"},     {"keepalives", "1"},
        {"keepalives_idle", "20"},  {"keepalives_interval", "10"}, {"keepalives_count", "3"}};
    EXPECT_EQ(sqlkit::connectSettings("host=db.lan sslrootcert=/etc/ca.crt", nullptr), asked);
    std::string error;
    EXPECT_FALSE(sqlkit::openServer("host=db.lan sslmode=require password=secret", &error));
    EXPECT_NE(error.find("password"), std::string::npos) << error;
}

}  // namespace
