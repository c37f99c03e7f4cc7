#pragma once

#include "core/processes/ResAsyncProcessOld.h"
#include "core/utils/JsonUtility.h"
#include "server/core/IRequestProcess.h"
#include "server/core/RequestBase.h"
#include "server/core/RequestResult.h"
#include "server/core/RequestSendCore.h"
#include "server/core/logger/IRequestLogger.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace vornhald::server {

template <class T>
class Request;

// Performs one request: builds the signed URL, sends a GET or a POST of the form, watches the
// two time-outs (the transfer's own of RequestTimeout seconds and, a second later, the
// frame-loop one), parses the envelope, sends again at once after a redirect, and completes
// with a RequestResult: the answer, or one of the five kinds of error. A failure never throws
// to the caller: OnServerError hears its code first, then the result handlers get the failed
// result. An aborted process calls nobody back.
template <class T>
class RequestSendProcess final : public processes_old::async::ResAsyncProcessOld<RequestResult<T>>,
                                 public IRequestProcess {
    using Base = processes_old::async::ResAsyncProcessOld<RequestResult<T>>;

public:
    static constexpr const char* TYPE = "RequestSendProcess";

    // A time-out of 0 waits for the transfer as long as it takes.
    RequestSendProcess(std::shared_ptr<Request<T>> request,
                       std::shared_ptr<RequestUrlBuilder> urlBuilder,
                       std::shared_ptr<logger::IRequestLogger> logger, int requestTimeout)
        : _logger(logger),
          _core(std::move(request), std::move(urlBuilder), logger, requestTimeout) {
        this->SetType(TYPE);
        if (_core.Request()) _method = _core.Request()->Method();
    }

    int RequestTimeout() const { return _core.RequestTimeout(); }
    // Seconds of the last transfer, never negative.
    float RequestDuration() const { return _core.RequestDuration(); }
    // The request number after this process's last URL was built.
    int RequestNumber() const { return _core.RequestNumber(); }

    Event<IRequestProcess*>& OnAborted() override { return _onAborted; }
    processes_old::IProcessOld& AsProcess() override { return *this; }
    const processes_old::IProcessOld& AsProcess() const override { return *this; }

    // Called with the code of every failed result, before the result handlers.
    std::function<void(const std::string&)> OnServerError;

protected:
    std::string GetInfo() const override {
        return fmt::format("id: {} method: {}", this->Id(), _method);
    }

    void PerformExecute() override {
        _core.Start(
            this->Id(),
            [this, life = this->LifeToken()] {
                if (!life.expired()) OnTransferDone();
            },
            [this, life = this->LifeToken()] {
                if (!life.expired()) OnTimeOut();
            });
    }

    void PerformAbort() override {
        _core.AbortTransfer();
        _logger->LogRequestAborted(*this);
        _onAborted.Raise(this);
    }

    void PerformClear() override {
        _core.Clear();
        _onAborted.Clear();
        Base::PerformClear();
    }

private:
    void OnTransferDone() {
        _core.OnTransferEnded();
        const std::string info = this->Info();
        auto transferError = _core.TransferError(info);
        _core.LogResponse(this->Id(), transferError.has_value());
        if (transferError) {
            DeliverError(std::move(*transferError));
            return;
        }

        const std::string answer = _core.AnswerText();
        Response::ResponseData<T> envelope;
        try {
            envelope = utils::JsonUtility::FromJson<Response::ResponseData<T>>(answer);
        } catch (const std::exception& failure) {
            DeliverError(RequestSendCore::ParseError(info, answer, failure.what()));
            return;
        }

        if (envelope.redirect.IsPresent()) {
            if (!_core.FollowRedirect(*this, envelope.redirect.pid, envelope.redirect.host)) {
                DeliverError(
                    RequestSendCore::NetworkError(info, RequestSendCore::REDIRECT_LIMIT_ERROR));
                return;
            }
            PerformExecute();
            return;
        }

        if (envelope.error.IsPresent()) {
            RequestSendCore::ReportFatalError(envelope.error.code);
            DeliverError(RequestSendCore::ServerError(envelope.error.code, envelope.error.message,
                                                      envelope.error.stack));
            return;
        }

        auto result = RequestResult<T>::FromResponse(std::move(envelope));
        _core.RecordRequestInfo(result.system.host, result.system.pid, result.system.generation);
        this->OnExecuteDone(std::move(result));
    }

    void OnTimeOut() {
        _core.OnTimedOut();
        DeliverError(_core.TimeOutError(this->Info()));
    }

    void DeliverError(RequestError error) {
        _logger->LogRequestError(*this, error);
        const auto life = this->LifeToken();
        if (OnServerError) {
            auto onServerError = OnServerError;
            onServerError(error.Code());
            if (life.expired() || this->IsDone() || this->IsDestroyed()) return;
        }
        auto result = RequestResult<T>::FromError(std::move(error));
        _core.RecordRequestInfo(result.system.host, result.system.pid, result.system.generation);
        this->OnExecuteDone(std::move(result));
    }

    std::shared_ptr<logger::IRequestLogger> _logger;
    RequestSendCore _core;
    std::string _method;
    Event<IRequestProcess*> _onAborted;
};

}  // namespace vornhald::server
