#include "model_recorder.h"

#include "main_form.h"
#include "reader_press.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace tumblekast::test {

namespace {

using model::Input;
using model::Step;

ModelRecorder* watching = nullptr;

bool isKeyOrPointer(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// The event that decides where an input lands; a release follows it.
bool isFirstOfItsInput(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
        || type == tumblekast::ReaderPress::type();
}

bool isPress(QEvent::Type type) { return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick; }

// The same event as it reaches a widget: a key as it is, a mouse button
// translated to the widget, a press maybe as a double click.
bool sameKind(QEvent::Type atWidget, QEvent::Type atWindow)
{
    return atWidget == atWindow || (isPress(atWidget) && isPress(atWindow));
}

InputKind kindOf(QEvent::Type type)
{
    if (type == tumblekast::ReaderPress::type())
        return InputKind::ReaderPress;
    return type == QEvent::KeyPress || type == QEvent::KeyRelease ? InputKind::Key : InputKind::Pointer;
}

// What tells an event apart from the others waiting beside it. The owner's
// copy of an event keeps all of it. Mouse events carry the test's own timestamps, each new;
// keys are never dropped, so among equal keys the first that waits is the
// one handed on.
QString signatureOf(const QEvent& event)
{
    const QString type = QString::number(int(event.type()));
    if (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        return type + QStringLiteral(" %1 %2").arg(key.key()).arg(int(key.modifiers()));
    }
    const auto& input = static_cast<const QInputEvent&>(event);
    return type + QStringLiteral(" at %1").arg(input.timestamp());
}

const char* nameOf(int where)
{
    static const char* const names[] { "window", "menu", "box" };
    return names[where];
}

}

ModelRecorder::ModelRecorder(const TMainForm& form)
    : m_form(form)
    , m_inputAt(1)
    , m_landed(1)
{
}

void ModelRecorder::beginInput()
{
    m_performing.push_back(0);
}

void ModelRecorder::endInput()
{
    m_performing.pop_back();
}

bool ModelRecorder::notify(QObject* receiver, QEvent* event, const std::function<bool()>& deliver)
{
    watchOpening(receiver, *event);
    const QEvent::Type type = event->type();
    if (receiver->isWidgetType() && !m_deliveries.empty() && isKeyOrPointer(type)) {
        Delivery& top = m_deliveries.back();
        if (sameKind(type, top.type)) {
            top.reachedAWidget = true;
            if (isFirstOfItsInput(top.type))
                land(top.id, whereIs(static_cast<const QWidget&>(*receiver)));
        }
    }
    // A key meets the window's shortcuts only as it is handed on to the
    // window, in its turn: a shortcut it fires is where it lands.
    if (type == QEvent::Shortcut && !m_deliveries.empty() && m_deliveries.back().type == QEvent::KeyPress)
        land(m_deliveries.back().id, Where::Window);
    if (!isGateEvent(receiver, *event))
        return deliver();
    const std::optional<std::pair<int, Arrival*>> arrival = arrivalOf(*event);
    if (!arrival)
        return deliver();
    const int id = arrival->first;
    if (type == tumblekast::ReaderPress::type()) {
        auto& press = static_cast<tumblekast::ReaderPress&>(*event).press;
        press = [this, id, inner = std::move(press)] {
            m_deliveries.push_back({ id, tumblekast::ReaderPress::type() });
            land(id, Where::Window);
            inner();
            m_deliveries.pop_back();
            flushMenuClose();
        };
    }
    m_deliveries.push_back({ id, type });
    const bool result = deliver();
    const Delivery done = m_deliveries.back();
    m_deliveries.pop_back();
    flushMenuClose();
    // Let through at once: no copy of it will come.
    if (arrival->second && done.reachedAWidget)
        arrival->second->handedOn = true;
    return result;
}

bool ModelRecorder::isGateEvent(const QObject* receiver, const QEvent& event) const
{
    if (isKeyOrPointer(event.type()))
        return receiver->isWindowType();
    return event.type() == tumblekast::ReaderPress::type() && receiver == &m_form;
}

// An event reaching a window is an input's arrival if the window system
// brings it, or a screen reader's press; any other is the owner's copy of
// one that arrived earlier. Each press of a key, a modifier too, and of a mouse button is an
// input of its own, and its release belongs to it.
std::optional<std::pair<int, ModelRecorder::Arrival*>> ModelRecorder::arrivalOf(const QEvent& event)
{
    const bool arrives = (isKeyOrPointer(event.type()) && event.spontaneous())
        || event.type() == tumblekast::ReaderPress::type();
    if (arrives && !m_performing.empty()) {
        int& id = m_performing.back();
        if (id == 0 || isFirstOfItsInput(event.type())) {
            id = int(m_landed.size());
            Input input;
            input.id = id;
            input.kind = kindOf(event.type());
            m_inputAt.push_back(m_script.size());
            m_landed.push_back(std::nullopt);
            m_script.push_back(input);
        }
        if (event.type() == tumblekast::ReaderPress::type())
            return std::pair<int, Arrival*>(id, nullptr);
        m_arrivals.push_back({ id, signatureOf(event) });
        return std::pair<int, Arrival*>(id, &m_arrivals.back());
    }
    if (event.type() == tumblekast::ReaderPress::type())
        return std::nullopt;
    const QString signature = signatureOf(event);
    for (Arrival& arrival : m_arrivals) {
        if (!arrival.handedOn && arrival.signature == signature) {
            arrival.handedOn = true;
            return std::pair<int, Arrival*>(arrival.id, nullptr);
        }
    }
    return std::nullopt;
}

ModelRecorder::Where ModelRecorder::whereIs(const QWidget& widget) const
{
    const QWidget* window = widget.window();
    if (window->windowType() == Qt::Popup)
        return Where::Menu;
    if (window != &m_form && window->isModal())
        return Where::Box;
    return Where::Window;
}

void ModelRecorder::land(int id, Where where)
{
    std::optional<Where>& landed = m_landed[std::size_t(id)];
    if (landed)
        return;
    landed = where;
    write("#" + std::to_string(id) + " " + nameOf(int(where)));
}

// Menus and boxes as the input owner sees them: popups and modal windows the
// program shows and hides.
void ModelRecorder::watchOpening(const QObject* receiver, const QEvent& event)
{
    const bool show = event.type() == QEvent::Show;
    if ((!show && event.type() != QEvent::Hide) || event.spontaneous() || !receiver->isWidgetType())
        return;
    const auto& widget = static_cast<const QWidget&>(*receiver);
    if (!widget.isWindow())
        return;
    if (widget.windowType() == Qt::Popup) {
        if (show && ++m_popups == 1)
            menuOpens();
        else if (!show && m_popups > 0 && --m_popups == 0)
            menuCloses();
    } else if (widget.isModal()) {
        show ? boxOpens() : boxCloses();
    }
}

// A menu that closes as another opens, as the menu bar moves from one to the
// next, stays open to the model.
void ModelRecorder::menuOpens()
{
    if (std::exchange(m_menuClosePending, false))
        return;
    Where where;
    Input* input = landedInput(&where);
    write("menu opens");
    if (input && where == Where::Window)
        input->atWindow = Input::AtWindow::OpenMenu;
}

void ModelRecorder::menuCloses()
{
    m_menuClosePending = true;
    Where where;
    const Input* input = landedInput(&where);
    m_menuCloser = input && where == Where::Menu ? input->id : 0;
}

void ModelRecorder::flushMenuClose()
{
    if (!std::exchange(m_menuClosePending, false))
        return;
    write("menu closes");
    if (m_menuCloser != 0)
        input(m_menuCloser).inMenu = Input::InMenu::Close;
}

void ModelRecorder::boxOpens()
{
    // A box the game opens is a step of its action.
    if (std::exchange(m_gameBox, false))
        return write("box opens");
    Where where;
    Input* input = landedInput(&where);
    write("box opens");
    if (input) {
        if (where == Where::Window)
            input->atWindow = Input::AtWindow::OpenBox;
        else if (where == Where::Menu)
            input->inMenu = Input::InMenu::ChooseABoxCommand;
    }
}

void ModelRecorder::boxCloses()
{
    write("box closes");
    Where where;
    if (Input* input = landedInput(&where); input && where == Where::Box)
        input->closesTheBox = true;
}

// The input whose delivery is under way, once it has landed.
Input* ModelRecorder::landedInput(Where* where)
{
    if (m_deliveries.empty())
        return nullptr;
    const Delivery& top = m_deliveries.back();
    const std::optional<Where> landed = m_landed[std::size_t(top.id)];
    if (!landed)
        return nullptr;
    if (where)
        *where = *landed;
    return &input(top.id);
}

Input& ModelRecorder::input(int id)
{
    return std::get<Input>(m_script[m_inputAt[std::size_t(id)]]);
}

void ModelRecorder::tick()
{
    m_script.push_back(model::Tick {});
    if (!m_actions.empty())
        steps(m_actions.back()).push_back(Step::Pause);
}

std::vector<Step>& ModelRecorder::steps(const Action& action)
{
    return *input(action.id).steps;
}

// The first call the game makes in an operation that started idle tells it
// has started, asked for by the input being delivered.
void ModelRecorder::gameCalls()
{
    if (!m_actions.empty() || !m_form.game().busy() || m_afterTheOperation)
        return;
    if (Input* asker = landedInput()) {
        asker->atWindow = Input::AtWindow::Action;
        startAction(asker->id, 0);
    }
}

void ModelRecorder::letInputIn(LetIn how)
{
    if (how == LetIn::AfterTheOperation) {
        m_afterTheOperation = true;
        return;
    }
    gameCalls();
    if (m_actions.empty())
        return;
    Action& action = m_actions.back();
    if (how == LetIn::HoldActions)
        steps(action).push_back(Step::LetInHolding);
    else if (!std::exchange(action.atRunningPoint, true))
        steps(action).push_back(Step::LetInRunning);
}

void ModelRecorder::letIn(LetIn how, const std::optional<GameInput>& asked)
{
    if (how == LetIn::AfterTheOperation)
        m_afterTheOperation = false;
    if (how == LetIn::HoldActions || m_actions.empty() != (how == LetIn::AfterTheOperation))
        return;
    if (!asked) {
        if (how == LetIn::RunActions)
            m_actions.back().atRunningPoint = false;
        return;
    }
    const auto held = std::find_if(m_held.begin(), m_held.end(), [&](const auto& each) { return each.first == *asked; });
    if (held == m_held.end())
        return write("run an action nobody asked for");
    const int id = held->second;
    m_held.erase(held);
    startAction(id, how == LetIn::RunActions ? m_actions.back().depth + 1 : 0);
}

void ModelRecorder::holdInput(GameInput input)
{
    if (Input* asker = landedInput()) {
        asker->atWindow = Input::AtWindow::Action;
        m_held.emplace_back(input, asker->id);
    }
}

void ModelRecorder::actionFinished()
{
    gameCalls();
    if (m_actions.empty())
        return;
    const int id = m_actions.back().id;
    m_actions.pop_back();
    write("end #" + std::to_string(id));
}

void ModelRecorder::gameBoxOpening()
{
    gameCalls();
    if (m_actions.empty())
        return;
    steps(m_actions.back()).push_back(Step::Box);
    m_gameBox = true;
}

void ModelRecorder::startAction(int id, int depth)
{
    input(id).steps.emplace();
    m_actions.push_back({ id, depth });
    write("run #" + std::to_string(id) + " at depth " + std::to_string(depth));
}

void ModelRecorder::write(std::string line)
{
    flushMenuClose();
    m_log.push_back(std::move(line));
    m_scriptAt.push_back(m_script.size());
}

void WatchedApplication::watch(ModelRecorder* recorder)
{
    watching = recorder;
}

bool WatchedApplication::notify(QObject* receiver, QEvent* event)
{
    if (!watching)
        return QApplication::notify(receiver, event);
    return watching->notify(receiver, event, [&] { return QApplication::notify(receiver, event); });
}

QString compareWithTheModel(const ModelRecorder& recorder)
{
    const model::Log& real = recorder.log();
    const model::Log expected = model::expectedLog(recorder.script());
    const auto [realAt, expectedAt] = std::mismatch(real.begin(), real.end(), expected.begin(), expected.end());
    if (realAt == real.end() && expectedAt == expected.end())
        return {};
    const std::size_t first = std::size_t(realAt - real.begin());
    constexpr std::size_t LinesBefore = 8;
    constexpr std::size_t LinesAfter = 4;
    auto lines = [&](const model::Log& log) {
        QStringList text;
        for (std::size_t line = first > LinesBefore ? first - LinesBefore : 0;
             line < std::min(log.size(), first + LinesAfter); ++line)
            text << QStringLiteral("%1 %2").arg(line == first ? QStringLiteral(">") : QStringLiteral(" "),
                QString::fromStdString(log[line]));
        return text.join(u'\n');
    };
    // The script from some inputs before the line where the two part to a
    // few after it.
    const model::Script& script = recorder.script();
    const std::size_t at = first < real.size() ? recorder.scriptAt(first) : script.size();
    auto isInput = [](const model::Event& event) { return std::holds_alternative<Input>(event); };
    std::size_t from = at;
    for (int inputs = 0; from > 0 && inputs < 12; --from)
        inputs += isInput(script[from - 1]);
    std::size_t to = at;
    for (int inputs = 0; to < script.size() && inputs < 4; ++to)
        inputs += isInput(script[to]);
    const model::Script around(script.begin() + std::ptrdiff_t(from), script.begin() + std::ptrdiff_t(to));
    return QStringLiteral("the window and the model part at line %1 of %2.\nThe window:\n%3\nThe model:\n%4\n"
                          "The script around it:\n%5")
        .arg(first + 1)
        .arg(real.size())
        .arg(lines(real), lines(expected), QString::fromStdString(model::describe(around)));
}

}
