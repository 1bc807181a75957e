// The PostgreSQL engine against a real server: the binding rules the files follow, the
// transaction guard, and a lost server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "pg_server.h"
#include "sqlkit/sqlkit.h"

namespace {

class ServerEngineTest : public ::testing::Test {
  protected:
    virtual PgServer& server() const { return testServer(); }

    void SetUp() override {
        if (!server().problem().empty()) GTEST_SKIP() << server().problem();
        conninfo = server().freshDatabase();
        db = open();
        ASSERT_TRUE(db);
        const sqlkit::Dialect& d = db->dialect();
        ASSERT_TRUE(db->exec("CREATE TABLE t (" + std::string(d.rowKeyDeclaration) + ", name " +
                             std::string(d.textType) + ", data " + std::string(d.blobType) +
                             ", n " + std::string(d.integerType) + ")"))
            << db->lastError();
    }

    sqlkit::ConnectionPtr open() const {
        std::string error;
        auto c = sqlkit::openServer(conninfo, &error);
        EXPECT_TRUE(c) << error;
        return c;
    }

    // The first column of the first row: "<null>" for NULL, "<no row>" without a row.
    std::string first(const std::string& sql) const {
        sqlkit::Statement s = db->prepare(sql);
        EXPECT_TRUE(s.ok()) << s.error();
        return s.step() ? (s.isNull(0) ? "<null>" : std::string(s.text(0))) : "<no row>";
    }

    bool insert(sqlkit::Connection& c, std::string_view name) {
        sqlkit::Statement s = c.prepare("INSERT INTO t (name, n) VALUES (?, 1)");
        s.bindText(1, name);
        s.step();
        return !s.failed();
    }

    std::string conninfo;
    sqlkit::ConnectionPtr db;
};

TEST_F(ServerEngineTest, ValuesFollowTheFileRules) {
    const std::string bytes("a\0b\xff\0?", 6);
    sqlkit::Statement put = db->prepare("INSERT INTO t (name, data, n) VALUES (?, ?, ?)");
    ASSERT_TRUE(put.ok()) << put.error();
    put.bindText(1, "").bindBlob(2, "").bindInt(3, 1);
    put.step();
    ASSERT_FALSE(put.failed()) << put.error();
    put.reset();
    put.bindText(1, "名前 'q'").bindBlob(2, bytes).bindInt(3, 5000000000LL);
    put.step();
    ASSERT_FALSE(put.failed()) << put.error();

    sqlkit::Statement read = db->prepare("SELECT name, data, n, name IS NULL FROM t ORDER BY n");
    ASSERT_EQ(read.columnCount(), 4);
    ASSERT_TRUE(read.step());
    EXPECT_TRUE(read.isNull(0));
    EXPECT_EQ(read.text(0), "");
    EXPECT_EQ(read.blob(1), "");
    EXPECT_EQ(read.integer(3), 1);  // a truth value reads as 1, as on the files
    ASSERT_TRUE(read.step());
    EXPECT_EQ(read.text(0), "名前 'q'");
    EXPECT_EQ(read.blob(1), bytes);
    EXPECT_EQ(read.integer(2), 5000000000LL);
    EXPECT_FALSE(read.step());
    EXPECT_FALSE(read.failed());
}

TEST_F(ServerEngineTest, ParametersAreNumberedOutsideQuotesOnly) {
    ASSERT_TRUE(db->exec("INSERT INTO t (name, n) VALUES ('', 1), ('a?', 2), ('b', 3)"));
    sqlkit::Statement s = db->prepare(
        "SELECT string_agg(\"n\"::text, ',' ORDER BY n) FROM t WHERE name LIKE '%?' OR name = ? "
        "OR n = ?");
    ASSERT_TRUE(s.ok()) << s.error();
    s.bindMatch(1, "").bindInt(2, 3);
    ASSERT_TRUE(s.step()) << s.error();
    // '' matches the stored empty text as a comparison operand, "a?" the literal pattern.
    EXPECT_EQ(s.text(0), "1,2,3");
}

TEST_F(ServerEngineTest, NullSortsBeforeEveryValueAsOnTheFiles) {
    ASSERT_TRUE(
        db->exec("INSERT INTO t (name, n) VALUES ('b', 1), (NULL, 2), ('a', 3);"
                 "CREATE UNIQUE INDEX t_name ON t (name, n)"))
        << db->lastError();
    // The index keeps the same order, so a sorted list can walk it.
    EXPECT_NE(first("SELECT indexdef FROM pg_indexes WHERE indexname = 't_name'")
                  .find("name NULLS FIRST, n NULLS FIRST"),
              std::string::npos);
    EXPECT_EQ(first("SELECT string_agg(n::text, ',' ORDER BY name) FROM t"), "2,3,1");
    EXPECT_EQ(first("SELECT string_agg(n::text, ',' ORDER BY name DESC, n) FROM t"), "1,3,2");
    EXPECT_EQ(first("SELECT n FROM t WHERE n > ? ORDER BY name, n LIMIT 1"), "<no row>");
    // A statement ending in the word that starts an index is left as it is.
    EXPECT_FALSE(db->exec("CREATE"));
    EXPECT_NE(db->lastError().find("syntax error"), std::string::npos) << db->lastError();
    sqlkit::Statement s = db->prepare("SELECT n FROM t ORDER BY name ASC, n LIMIT ?");
    s.bindInt(1, 1);
    ASSERT_TRUE(s.step()) << s.error();
    EXPECT_EQ(s.integer(0), 2);
}

TEST_F(ServerEngineTest, FailuresCarryTheEnginesText) {
    sqlkit::Statement missing = db->prepare("SELECT x FROM nowhere");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("does not exist"), std::string::npos) << missing.error();
    EXPECT_FALSE(missing.step());
    EXPECT_TRUE(missing.failed());

    sqlkit::Statement wrong = db->prepare("SELECT n / ? FROM t");
    ASSERT_TRUE(insert(*db, "x"));
    wrong.bindInt(1, 0);
    EXPECT_FALSE(wrong.step());
    EXPECT_TRUE(wrong.failed());
    EXPECT_NE(wrong.error().find("division by zero"), std::string::npos) << wrong.error();
    EXPECT_FALSE(db->exec("SELEC 1"));
    EXPECT_NE(db->lastError().find("syntax error"), std::string::npos) << db->lastError();
}

TEST_F(ServerEngineTest, ATransactionKeepsOnlyWhatItCommits) {
    {
        sqlkit::Transaction dropped(*db);
        ASSERT_TRUE(dropped.began()) << db->lastError();
        ASSERT_TRUE(insert(*db, "dropped"));
    }
    {
        sqlkit::Transaction kept(*db);
        ASSERT_TRUE(insert(*db, "kept"));
        ASSERT_TRUE(kept.commit()) << db->lastError();
    }
    EXPECT_EQ(first("SELECT string_agg(name, ',') FROM t"), "kept");
}

TEST_F(ServerEngineTest, AWriterWaitsForAnotherAndGivesUpAfterItsWait) {
    auto other = open();
    sqlkit::Transaction holding(*other);
    ASSERT_TRUE(holding.began());
    db->setBusyWait(std::chrono::milliseconds(50));
    {
        sqlkit::Transaction waiting(*db);
        EXPECT_FALSE(waiting.began());
        EXPECT_NE(db->lastError().find("lock timeout"), std::string::npos) << db->lastError();
    }
    // The failed start is ended before the next call, which then works.
    ASSERT_TRUE(db->readyForCall(nullptr));
    EXPECT_EQ(first("SELECT count(*) FROM t"), "0");
}

TEST_F(ServerEngineTest, ALostConnectionFailsTheCallAndTheNextCallReconnects) {
    auto killer = open();
    const std::string pid = first("SELECT pg_backend_pid()");
    sqlkit::Transaction transaction(*db);
    ASSERT_TRUE(insert(*db, "half"));
    ASSERT_TRUE(killer->exec("SELECT pg_terminate_backend(" + pid + ", 10000)"));

    // Every later statement of the call fails with the engine's words; nothing is half-written.
    EXPECT_FALSE(insert(*db, "after"));
    sqlkit::Statement s = db->prepare("SELECT 1");
    EXPECT_FALSE(s.ok());
    EXPECT_FALSE(s.error().empty());
    EXPECT_FALSE(transaction.commit());

    std::string error;
    ASSERT_TRUE(db->readyForCall(&error)) << error;
    EXPECT_NE(first("SELECT pg_backend_pid()"), pid);
    EXPECT_EQ(first("SELECT count(*) FROM t"), "0");
    EXPECT_TRUE(insert(*db, "again"));
}

class StoppedServerTest : public ServerEngineTest {
  protected:
    PgServer& server() const override { return ownServer(); }
};

TEST_F(StoppedServerTest, AStoppedServerFailsEachCallUntilItIsBack) {
    ASSERT_TRUE(server().stop());
    std::string error;
    EXPECT_FALSE(db->readyForCall(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(insert(*db, "nowhere"));
    EXPECT_FALSE(db->readyForCall(nullptr));
    ASSERT_TRUE(server().start());
    ASSERT_TRUE(db->readyForCall(&error)) << error;
    EXPECT_TRUE(insert(*db, "back"));
    std::string openError;
    EXPECT_TRUE(sqlkit::openServer(conninfo, &openError)) << openError;
}

TEST(ServerTls, OverTcpTheServerIsVerifiedAndTlsRequiredUnlessTheStringSaysOtherwise) {
    PgServer server(true);
    if (!server.problem().empty()) GTEST_SKIP() << server.problem();
    std::string error;
    // verify-full: the certificate must come from the given authority and name the host.
    const std::string verified = server.tcpConninfo() + " sslmode=verify-full sslrootcert=";
    const std::string asLocalhost =
        verified + server.caFile() + " host=localhost hostaddr=127.0.0.1";
    EXPECT_TRUE(sqlkit::openServer(asLocalhost, &error)) << error;
    EXPECT_FALSE(sqlkit::openServer(verified + server.caFile(), &error));  // as 127.0.0.1
    EXPECT_NE(error.find("does not match host name"), std::string::npos) << error;
    TempDir other;
    const std::string otherCa = (other.path() / "ca.crt").string();
    ASSERT_EQ(
        std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=other "
                     "-keyout " +
                     (other.path() / "ca.key").string() + " -out " + otherCa + " >/dev/null 2>&1")
                        .c_str()),
        0);
    EXPECT_FALSE(
        sqlkit::openServer(verified + otherCa + " host=localhost hostaddr=127.0.0.1", &error));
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
    std::string problem;
    EXPECT_TRUE(
        sqlkit::checkServerAddress("host=db.local dbname=leaflet sslmode=require", &problem))
        << problem;
    EXPECT_FALSE(sqlkit::checkServerAddress("host=db.local password=secret", &problem));
    EXPECT_NE(problem.find("password"), std::string::npos);
    EXPECT_FALSE(
        sqlkit::checkServerAddress("postgresql://clerk:secret@db.local/leaflet", &problem));
    EXPECT_FALSE(sqlkit::checkServerAddress("host=db.local dbname='unclosed", &problem));
    EXPECT_FALSE(problem.empty());
    std::string error;
    EXPECT_FALSE(sqlkit::openServer("host=db.local password=secret", &error));
    EXPECT_NE(error.find("password"), std::string::npos);
}

}  // namespace
