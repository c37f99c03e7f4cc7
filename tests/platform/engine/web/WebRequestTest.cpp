/*
 * Sends real requests to servers on this machine and checks what both ends saw. Typically a test
 * registers an answer for a path, builds a request, passes it to Send, which returns with the
 * request finished, and then reads the result, the error text and the request recorded by the
 * server. Tests about timing call SendWebRequest themselves and step the frames, because
 * completion is delivered by a frame and not by the network. DroppingServer replaces the shared
 * server where a connection has to break at a chosen moment.
 */
#include "WebTest.h"

#include "platform/engine/web/CurlMulti.h"
#include "platform/engine/web/DownloadHandlerFile.h"
#include "platform/engine/web/WebForm.h"
#include "platform/engine/web/WebRequestAsyncOperation.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using engine::WebRequest;
using Result = engine::WebRequest::Result;
using testsupport::Reply;

class WebRequestTest : public testsupport::WebTest {};

// A file that is missing or cannot be opened reads as an empty string, so comparing with non-empty
// text also proves that it exists.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(WebRequestTest, StatusDecidesTheResult) {
    struct Case {
        int status;
        Result result;
        const char* error;
    };
    // An answer below 400 here is a success without error text; a 4xx or 5xx one is a protocol
    // error whose text is the status line.
    const Case cases[] = {
        {200, Result::Success, ""},
        {204, Result::Success, ""},
        {404, Result::ProtocolError, "HTTP/1.1 404 Not Found"},
        {500, Result::ProtocolError, "HTTP/1.1 500 Internal Server Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The same path is given a new answer on each turn. A 204 answer has no body by
        // definition, so none is set or expected.
        server.Handle("/status", Reply(c.status, c.status == 204 ? "" : "body"));
        auto request = WebRequest::Get(server.Url("/status"));
        Send(request);
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->error(), c.error);
        // The body of an error answer is kept too, as the game reads server error texts.
        EXPECT_EQ(request->downloadHandler()->text(), c.status == 204 ? "" : "body");
    }
}

TEST_F(WebRequestTest, GetSendsQueryAndHeaders) {
    server.Handle("/get", Reply("hello").Header("X-Answer", "42"));
    auto request = WebRequest::Get(server.Url("/get?b=2&a=1&b=3"));
    request->SetRequestHeader("X-Session", "abc");
    Send(request);

    ASSERT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(request->downloadHandler()->text(), "hello");
    // Header names are matched without regard to case.
    EXPECT_EQ(request->GetResponseHeader("x-answer"), "42");
    EXPECT_EQ(request->method(), "GET");
    EXPECT_EQ(request->url(), server.Url("/get?b=2&a=1&b=3"));
    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.path, "/get");
    // Held as a list of pairs, as the query repeats a name and both its values and their order
    // must survive.
    const testsupport::RecordedRequest::Pairs query{{"b", "2"}, {"a", "1"}, {"b", "3"}};
    EXPECT_EQ(seen.query, query);
    EXPECT_EQ(seen.Header("X-Session"), "abc");
}

TEST_F(WebRequestTest, PostSendsFormFieldsInAddingOrder) {
    server.Handle("/post", Reply("ok"));
    engine::WebForm form;
    form.AddField("name", "a b&c=d");
    form.AddField("id", 7);
    form.AddField("name", "second");
    auto request = WebRequest::Post(server.Url("/post"), form);
    Send(request);

    ASSERT_EQ(request->result(), Result::Success) << request->error();
    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    // The "&" and "=" inside the value have to be escaped, or the server would split the field
    // there. The number 7 is sent as its decimal text.
    EXPECT_EQ(seen.body, "name=a%20b%26c%3dd&id=7&name=second");
    EXPECT_EQ(seen.Header("Content-Type"), "application/x-www-form-urlencoded");
    const testsupport::RecordedRequest::Pairs fields{
        {"name", "a b&c=d"}, {"id", "7"}, {"name", "second"}};
    // The server's decoding gives back the original values, including the repeated name.
    EXPECT_EQ(seen.form, fields);
}

TEST_F(WebRequestTest, PostWithBinaryPartGoesMultipart) {
    server.Handle("/upload", Reply());
    engine::WebForm form;
    form.AddField("title", "shot");
    // The length is passed because the data contains a zero byte, at which a string made from the
    // literal alone would end.
    form.AddBinaryData("picture", std::string("\x89PNG\0\x01", 6), "shot.png", "image/png");
    auto request = WebRequest::Post(server.Url("/upload"), form);
    Send(request);

    ASSERT_EQ(request->result(), Result::Success) << request->error();
    const auto seen = server.requests().at(0);
    EXPECT_TRUE(seen.Header("Content-Type")->starts_with("multipart/form-data; boundary="));
    const testsupport::RecordedRequest::Pairs parts{{"picture", std::string("\x89PNG\0\x01", 6)},
                                                    {"title", "shot"}};
    // Sorted so that the test does not rest on the order in which the parts are listed; "picture"
    // comes before "title".
    auto sorted = seen.form;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, parts);
}

TEST_F(WebRequestTest, PutSendsTheTextBody) {
    // 201 counts as success, like 200.
    server.Handle("/put", Reply(201));
    auto request = WebRequest::Put(server.Url("/put"), "{\"x\":1}");
    request->SetRequestHeader("Content-Type", "application/json");
    Send(request);

    EXPECT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(request->method(), "PUT");
    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.method, "PUT");
    EXPECT_EQ(seen.body, "{\"x\":1}");
    EXPECT_EQ(seen.Header("Content-Type"), "application/json");
}

TEST_F(WebRequestTest, ChunkedTransferSendsTheBodyInChunks) {
    server.Handle("/chunked", Reply("ok"));
    engine::WebForm form;
    form.AddField("method", "battle.create");
    form.AddField("data", std::string(5000, 'd'));
    struct Case {
        const char* name;
        std::shared_ptr<WebRequest> request;
        bool chunked;
        const char* transferEncoding;
    };
    // The flag changes only a request that has a body: the GET with it set sends no
    // Transfer-Encoding header.
    const Case cases[] = {
        {"chunked POST", WebRequest::Post(server.Url("/chunked"), form), true, "chunked"},
        {"plain POST", WebRequest::Post(server.Url("/chunked"), form), false, nullptr},
        {"chunked GET", WebRequest::Get(server.Url("/chunked")), true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.request->SetChunkedTransfer(c.chunked);
        EXPECT_EQ(c.request->chunkedTransfer(), c.chunked);
        Send(c.request);
        ASSERT_EQ(c.request->result(), Result::Success) << c.request->error();
        // The cases share one server, so the last recorded request is the one just sent.
        const auto seen = server.requests().back();
        const auto encoding = seen.Header("Transfer-Encoding");
        EXPECT_EQ(encoding.has_value(), c.transferEncoding != nullptr);
        if (c.transferEncoding != nullptr) {
            EXPECT_EQ(*encoding, c.transferEncoding);
            // In HTTP/1.1 a chunked message marks its own end and must not carry a length as well.
            EXPECT_FALSE(seen.Header("Content-Length").has_value());
        }
        // However it was transferred, the body arrives the same.
        EXPECT_EQ(seen.body, c.request->method() == "POST" ? form.data() : "");
    }
}

TEST_F(WebRequestTest, ChunkedBodyIsSentAgainAfterARedirectThatKeepsTheMethod) {
    server.Handle("/target", Reply("ok"));
    // A 307 answer obliges the client to repeat the method and the body at the new address. A body
    // sent in chunks has by then been read through once, so it must be supplied from its start
    // again.
    server.Handle("/moved", Reply(307).Header("Location", server.Url("/target")));
    engine::WebForm form;
    form.AddField("k", "v");
    auto request = WebRequest::Post(server.Url("/moved"), form);
    request->SetChunkedTransfer(true);
    Send(request);
    ASSERT_EQ(request->result(), Result::Success) << request->error();
    const auto seen = server.requests();
    // Both steps are recorded: the request that was redirected and the one that followed.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].path, "/target");
    EXPECT_EQ(seen[1].body, "k=v");
}

TEST_F(WebRequestTest, ASecureRequestIsNeverRedirectedToAPlainOne) {
    const std::string plain = "http://127.0.0.1:" + std::to_string(server.port()) + "/target";
    server.Handle("/moved", Reply(302).Header("Location", plain));
    auto request = WebRequest::Get(server.Url("/moved?sid=1"));
    Send(request);
    // Failing is not enough as proof, since a connection that was tried and went wrong would fail
    // as well; the error text and the request count below tell the two apart.
    EXPECT_NE(request->result(), Result::Success);
    // Refused before connecting, as a URL of a protocol it may not use.
    EXPECT_EQ(request->error(), "Malformed URL");
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(WebRequestTest, ConnectionRefusedIsAConnectionError) {
    // The URL is built while the server still runs; stopping it then leaves nobody listening on
    // that port.
    const std::string url = server.Url("/gone");
    server.Stop();
    auto request = WebRequest::Get(url);
    Send(request);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Cannot connect to destination host");
    // Zero means that no HTTP answer came at all.
    EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(WebRequestTest, TimeOutEndsASlowAnswer) {
    // The answer takes five seconds against a limit of one, so the limit ends the request well
    // before the answer is due.
    server.Handle("/slow", Reply("late").Delay(std::chrono::seconds(5)));
    auto request = WebRequest::Get(server.Url("/slow"));
    request->SetTimeout(1);
    Send(request);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
}

TEST_F(WebRequestTest, UntrustedCertificateIsRefused) {
    // A second server, apart from the fixture's one, whose certificate the client does not accept.
    testsupport::HttpsTestServer stranger;
    stranger.Handle("/x", Reply("secret"));
    auto request = WebRequest::Get(stranger.Url("/x"));
    Send(request);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Unable to complete SSL connection");
    // The connection fails during the TLS handshake, before any HTTP request is sent, so neither
    // the URL nor the headers reach the server.
    EXPECT_TRUE(stranger.requests().empty());
}

TEST_F(WebRequestTest, LargeBodyArrivesWhole) {
    std::string big(12 * 1024 * 1024, '\0');
    // The pattern repeats every 251 bytes, a prime, so it never lines up with buffers sized in
    // powers of two. A block that is lost, doubled or swapped therefore changes the content and
    // not just the length.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 % 251);
    server.Handle("/big", Reply(big).Type("application/octet-stream"));
    auto request = WebRequest::Get(server.Url("/big"));
    Send(request);
    ASSERT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(request->downloadedBytes(), big.size());
    // Compared inside EXPECT_TRUE so that a failure does not print both 12 MB strings.
    EXPECT_TRUE(request->downloadHandler()->data() == big);
}

TEST_F(WebRequestTest, DownloadToFileWritesTheFileOnlyOnSuccess) {
    // The test does not create "sub" itself, so the download has to.
    const auto target = persistentPath() / "sub" / "file.bin";
    server.Handle("/file", Reply("file body"));
    auto request = WebRequest::Get(server.Url("/file"));
    request->SetDownloadHandler(std::make_shared<engine::DownloadHandlerFile>(target));
    Send(request);
    ASSERT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(ReadFile(target), "file body");
    // The temporary file next to the target must be gone once the download is complete.
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));
}

TEST_F(WebRequestTest, FailedDownloadToFileKeepsTheOldFileAndLeavesNoPart) {
    struct Case {
        const char* name;
        Reply reply;
        Result result;
    };
    // One answer breaks off after 50000 of 200000 bytes; the other arrives whole but with an error
    // status. Neither may touch the target.
    const Case cases[] = {
        {"cut mid-body", Reply(std::string(200000, 'x')).CutAfter(50000), Result::ConnectionError},
        {"error status", Reply(500, "oops"), Result::ProtocolError},
    };
    const auto target = persistentPath() / "keep.bin";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case. The unnamed stream closes at the end of the statement, so
        // "old" is on disk before the request starts.
        std::ofstream(target, std::ios::binary) << "old";
        server.Handle("/file", c.reply);
        auto request = WebRequest::Get(server.Url("/file"));
        request->SetDownloadHandler(std::make_shared<engine::DownloadHandlerFile>(target));
        Send(request);
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(ReadFile(target), "old");
        EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));
    }
}

TEST_F(WebRequestTest, ServerClosingMidBodyIsAConnectionError) {
    // The server announces 100000 bytes and closes after 1000; the shortened body must not pass
    // for a complete one.
    server.Handle("/cut", Reply(std::string(100000, 'y')).CutAfter(1000));
    auto request = WebRequest::Get(server.Url("/cut"));
    Send(request);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_FALSE(request->error().empty());
}

// A plain HTTP server on loopback that keeps its first connection alive after one answer and
// then drops it with the next request unanswered, as a server does that closes an idle kept-alive
// connection while a request is on its way; a new connection is answered.
class DroppingServer {
public:
    DroppingServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        // The port was left at 0 for the system to pick a free one, which is read back here. The
        // socket is listening before the thread starts, so a client can connect at once.
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // The steps run in a fixed order and each blocks: one request answered, a second read and
        // dropped, then one answered on a new connection. A test has to send its requests in that
        // order.
        thread_ = std::thread([this] {
            const int kept = ::accept(listener_, nullptr, nullptr);
            ReadRequest(kept);
            Answer(kept, "first");
            // The request is read to its end before the connection goes, so the client has sent
            // all of it and is waiting for an answer.
            ReadRequest(kept);
            // Reset, not closed: what the client meets when the server's close crossed its send.
            const linger reset{1, 0};
            ::setsockopt(kept, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            ::close(kept);
            const int fresh = ::accept(listener_, nullptr, nullptr);
            requestsOnFresh_ = ReadRequest(fresh);
            Answer(fresh, "again");
            ::close(fresh);
        });
    }
    ~DroppingServer() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        // FreshRequest may already have joined the thread, and joining twice would throw. Shutting
        // down the listener first wakes an accept that is still waiting on Linux; without that, a
        // test that ended early would hang here.
        if (thread_.joinable()) thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/x"; }
    // What the second connection was sent, once the server has answered it.
    std::string FreshRequest() {
        // Joining waits for the server's last step and also makes its write to the string visible
        // to this thread, so no lock is needed. A second call finds the thread joined and returns
        // the same text. Call it only after the second connection has been used, or it waits for
        // one.
        if (thread_.joinable()) thread_.join();
        return requestsOnFresh_;
    }

private:
    // One request: its head, then as many body bytes as it announces.
    static std::string ReadRequest(int socket) {
        std::string seen;
        char buffer[4096];
        // Stands for a length not known yet; as the largest value it keeps the loop going until
        // the head is complete.
        std::size_t wanted = std::string::npos;
        while (seen.size() < wanted) {
            const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
            // The peer closed or the read failed: what has arrived so far is returned.
            if (got <= 0) break;
            seen.append(buffer, static_cast<std::size_t>(got));
            const std::size_t head = seen.find("\r\n\r\n");
            // The head may come in several pieces, so it is searched for again after each read,
            // until the length is known.
            if (head == std::string::npos || wanted != std::string::npos) continue;
            const std::size_t at = seen.find("Content-Length: ");
            // Without the header, or with a match only beyond the head, the body counts as empty,
            // as for a GET. For a body of "game=state" the header says 10, and the loop ends at
            // the head's length plus 4 for the blank line plus 10.
            const std::size_t body =
                at == std::string::npos || at > head ? 0 : std::stoul(seen.substr(at + 16));
            wanted = head + 4 + body;
        }
        return seen;
    }
    // The stated length lets the client see where the answer ends while the connection stays open,
    // which it needs in order to use the connection again. MSG_NOSIGNAL turns a send to a closed
    // connection into an error return; otherwise SIGPIPE could end the test process.
    static void Answer(int socket, const std::string& body) {
        const std::string answer =
            "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: keep-alive\r\n\r\n" + body;
        ::send(socket, answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    int listener_ = -1;
    int port_ = 0;
    // Written by the server thread; read it only after the join.
    std::string requestsOnFresh_;
    std::thread thread_;
};

// A request that a kept-alive connection dropped before any answer is sent again, once, on a
// new connection (the server never answered it); its body goes along again.
TEST_F(WebRequestTest, ARequestOnAConnectionThatDiedUnansweredIsSentAgainOnANewOne) {
    DroppingServer dropping;
    auto first = WebRequest::Get(dropping.Url());
    // This request must be finished first, so that its connection is idle and the next request can
    // take it.
    Send(first);
    ASSERT_EQ(first->result(), Result::Success) << first->error();
    EXPECT_EQ(first->downloadHandler()->text(), "first");

    engine::WebForm form;
    form.AddField("game", "state");
    auto second = WebRequest::Post(dropping.Url(), form);
    Send(second);
    ASSERT_EQ(second->result(), Result::Success) << second->error();
    EXPECT_EQ(second->downloadHandler()->text(), "again");
    const std::string fresh = dropping.FreshRequest();
    // The text comes from the second connection, so finding the field proves that the body was
    // sent again and not just the head.
    EXPECT_NE(fresh.find("game=state"), std::string::npos) << fresh;
}

TEST_F(WebRequestTest, LocalFilesReadAsFileUrlsAndPlainPaths) {
    // The space in the name matters: the plain path carries it as it is, the file URL as %20, and
    // both must open the same file.
    const auto file = streamingPath() / "Library List.txt";
    std::ofstream(file) << "listed";
    const std::string urls[] = {file.string(),
                                "file://" + streamingPath().string() + "/Library%20List.txt"};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        Send(request);
        EXPECT_EQ(request->result(), Result::Success) << request->error();
        EXPECT_EQ(request->downloadHandler()->text(), "listed");
    }
    auto missing = WebRequest::Get((streamingPath() / "missing.txt").string());
    Send(missing);
    // A local file that cannot be read has no HTTP status, so it is reported like a failed
    // connection.
    EXPECT_EQ(missing->result(), Result::ConnectionError);
}

TEST_F(WebRequestTest, CompletionRunsInALaterFrameAndLateListenersRunAtOnce) {
    server.Handle("/quick", Reply("q"));
    auto request = WebRequest::Get(server.Url("/quick"));
    auto operation = request->SendWebRequest();
    // Not done even if the answer is quick, because no frame has run since the request was sent.
    EXPECT_FALSE(operation->isDone());
    int heard = 0;
    operation->OnCompleted([&] { ++heard; });
    operation->OnCompleted([&] { heard += 10; });
    RunUntilDone(*operation);
    // 1 + 10: both listeners ran, and each of them once.
    EXPECT_EQ(heard, 11);
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(operation->webRequest(), request);
    bool late = false;
    operation->OnCompleted([&] { late = true; });
    // The operation is already done, so the listener runs inside the call that adds it, with no
    // further frame.
    EXPECT_TRUE(late);
}

TEST_F(WebRequestTest, AbortEndsTheRequestAtOnce) {
    server.Handle("/slow", Reply().Delay(std::chrono::seconds(5)));
    auto request = WebRequest::Get(server.Url("/slow"));
    auto operation = request->SendWebRequest();
    // Lets the transfer get under way, so that a running request is aborted.
    RunFrames(2);
    request->Abort();
    // No frame runs between the abort and this check: the operation ends within the call.
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
}

// A frame loop waits between frames until an answer is in; the request still completes in the
// frame that follows, and one aborted meanwhile stays aborted.
TEST_F(WebRequestTest, WaitingForAnEndLeavesTheCompletionToTheNextFrame) {
    server.Handle("/quick", Reply("q"));
    server.Handle("/slow", Reply().Delay(std::chrono::seconds(5)));
    auto& transfers = engine::CurlMulti::Instance();
    // With nothing under way there is no end to wait for.
    EXPECT_FALSE(transfers.WaitForEnd(1));

    auto quick = WebRequest::Get(server.Url("/quick"));
    auto slow = WebRequest::Get(server.Url("/slow"));
    auto quickDone = quick->SendWebRequest();
    auto slowDone = slow->SendWebRequest();
    // One ended transfer is enough, even with the slow one still running.
    EXPECT_TRUE(transfers.WaitForEnd(20000));
    // The wait notices the end but does not complete the operation; that is left to the frame
    // below.
    EXPECT_FALSE(quickDone->isDone());
    RunFrames(1);
    ASSERT_TRUE(quickDone->isDone());
    EXPECT_EQ(quick->downloadHandler()->text(), "q");
    EXPECT_FALSE(slowDone->isDone());
    // The end of the quick transfer has been used up by the frame, so only the slow one is left,
    // and it has not ended.
    EXPECT_FALSE(transfers.WaitForEnd(10));

    auto dropped = WebRequest::Get(server.Url("/quick"));
    dropped->SendWebRequest();
    EXPECT_TRUE(transfers.WaitForEnd(20000));
    // The answer is already in but not yet delivered. The abort has to win, and the next frame
    // must not turn the result into a success.
    dropped->Abort();
    RunFrames(1);
    EXPECT_EQ(dropped->result(), Result::ConnectionError);
    EXPECT_EQ(dropped->error(), "Request aborted");
    EXPECT_FALSE(slowDone->isDone());
    slow->Abort();
    // Aborting takes the transfer out at once, without waiting for a frame.
    EXPECT_FALSE(transfers.HasTransfers());
}

TEST_F(WebRequestTest, MisuseIsRefused) {
    auto request = WebRequest::Get(server.Url("/x"));
    // A line break in a value would end the header and start another one, so it is rejected when
    // set, before anything is sent.
    EXPECT_THROW(request->SetRequestHeader("X-Bad", "a\r\nInjected: yes"), std::invalid_argument);
    // A header name may not contain a space.
    EXPECT_THROW(request->SetRequestHeader("Bad Name", "v"), std::invalid_argument);
    server.Handle("/x", Reply());
    Send(request);
    // A request can be sent once. After that its settings are fixed too, and changing them throws
    // instead of being ignored.
    EXPECT_THROW(request->SendWebRequest(), std::logic_error);
    EXPECT_THROW(request->SetTimeout(3), std::logic_error);
    EXPECT_THROW(request->SetChunkedTransfer(true), std::logic_error);
}

}  // namespace
