#include "standin/match/casting.h"
#include "standin/match/driving.h"
#include "standin/match/match.h"
#include "standin/match/snapshot.h"

namespace hb::standin {
namespace {

constexpr float kRejectLingerSeconds = 1;

/// The location of a requested use. Either argument may be left out; the targets are chosen here, not by the client.
Vec3 ReadUseLocation(ByteReader& reader) {
    const auto present = reader.Read<uint8_t>();
    if ((present & 1) != 0) reader.ReadBytes(reader.Read<uint8_t>());
    return (present & 2) != 0 ? PositionOf(reader.Read<int32_t>()) : Vec3();
}

}  // namespace

bool Match::IsConnected(const Tank& tank) const {
    return std::ranges::any_of(links, [&](const Link& link) { return link.tank == &tank && link.IsOpen(); });
}

void Match::ServeLinks() {
    while (std::unique_ptr<TcpSocket> socket = listener.IsOpen() ? listener.Accept() : nullptr) {
        links.emplace_back(std::move(socket));
    }
    for (Link& link : links) {
        try {
            while (const std::optional<Link::Request> request = link.Receive()) Serve(link, *request);
        } catch (const EndOfDataError&) {
            link.Close();
        }
        while (!link.keepAlives.empty() && world.now >= link.keepAlives.front() + options.keepAliveDelaySeconds) {
            link.keepAlives.pop_front();
            link.Send({CommandId::KeepAlive, Payload().Write<int32_t>(0)}, tick);
        }
        if (link.closeAt && world.now >= *link.closeAt) link.Close();
    }
    if (links.remove_if([](const Link& link) { return !link.IsOpen(); }) > 0) HandOverAbsentPlayers();
}

void Match::HandOverAbsentPlayers() {
    if (phase != Phase::Running) return;
    for (Tank& tank : world.tanks) {
        if (!tank.IsScripted() && !IsConnected(tank)) world.SetBits(tank, tank.bits | state::kGhost);
    }
}

void Match::Serve(Link& link, const Link::Request& request) {
    ByteReader reader(request.payload);
    if (request.id == CommandId::KeepAlive) {
        link.keepAlives.push_back(world.now);
    } else if (link.tank == nullptr) {
        if (request.id == CommandId::Join && !link.closeAt) Admit(link, reader);
    } else if (request.id == CommandId::Call) {
        ServeCall(link, reader);
    } else if (phase > Phase::Joining && phase <= Phase::Running && !link.tank->Has(state::kDefeated)) {
        ServeOrder(*link.tank, request.id, reader);
    }
}

void Match::Reject(Link& link, std::string_view reason) {
    link.Send({CommandId::Reject, Payload().Text(reason)}, tick);
    link.closeAt = world.now + kRejectLingerSeconds;
}

// The tank and its skin are those the coordinator seated the player with, whatever the request says.
void Match::Admit(Link& link, ByteReader& reader) {
    reader.Read<uint8_t>();
    const std::string userId = ReadText(reader);
    const auto tank = std::ranges::find(world.tanks, userId, [](const Tank& each) { return each.record.seat.userId; });
    if (options.rejectEntry || userId.empty() || tank == world.tanks.end())
        return Reject(link, "You have no seat in this match");
    if (phase > Phase::Running || tank->Has(state::kDefeated)) return Reject(link, "This match is over");

    for (Link& earlier : links) {
        if (earlier.tank == &*tank) earlier.Close();
    }
    // What is queued is in the snapshot already, so it goes out before this link starts to collect updates.
    Broadcast();
    link.tank = &*tank;

    // A client reads the settings when the match begins to run, and a call to the manager waits for the manager's
    // record: one who comes back to a running match learns that it runs only after the settings.
    const uint32_t phaseBits = PhaseBits();
    const uint32_t recordedBits = phase == Phase::Running ? phaseBits & ~Bits(Phase::Running) : phaseBits;
    Payload manager;
    manager.Write<Kind>(Kind::Manager).Write<uint8_t>(World::kManagerNid).Text("GameManager");
    manager.Write<int16_t>(GameSeconds())
        .Write<int16_t>(WaitSeconds())
        .Write<uint32_t>(recordedBits)
        .Text(plan.battleId);
    link.Send(SpawnCount(world), tick);
    link.Send({CommandId::Spawn, manager}, tick);
    const Json settings = Json::Object({{"isEternal", IsEternal()}});
    link.Send(Command::Remote(Call::GameSettings, World::kManagerNid, 0, Payload().Text(settings.Dump())), tick);
    if (recordedBits != phaseBits) link.Send({CommandId::Phase, Payload().Write<uint32_t>(phaseBits)}, tick);

    std::vector<Command> spawns = SpawnWorld(world, *tank, plan.arena.players);
    if (options.cutWhileLoading) {
        spawns.erase(spawns.begin() + spawns.size() / 2, spawns.end());
        link.closeAt = world.now + kRejectLingerSeconds;
    }
    for (const Command& spawn : spawns) link.Send(spawn, tick);
}

// A client asks for its abilities' states once it has built the world: the only sign that it has loaded.
void Match::OnLoaded(Link& link) {
    Broadcast();
    link.MarkLoaded(tick);
    arrived.push_back(link.tank->nid);
    world.SetBits(*link.tank, link.tank->bits & ~state::kGhost);

    for (Tank& tank : world.tanks) {
        if (IsEternal()) link.Send(LeaderboardRow(tank), tick);
        // A client sets a new tank to full health, standing still and without a target.
        if (phase == Phase::Joining || !tank.IsInPlay()) continue;
        SendCorrection(world, tank);
        world.SetTarget(tank, tank.targetNid);
    }
    for (const Pad& pad : world.pads) {
        if (pad.stocked) link.Send(PadState(pad, 0), tick);
    }
    const bool everyone = std::ranges::all_of(world.tanks, [this](const Tank& tank) {
        return tank.IsScripted() || std::ranges::count(arrived, tank.nid) > 0;
    });
    if (everyone && !everyoneLoadedAt) everyoneLoadedAt = world.now;
}

// A client only ever speaks for its own tank, so the network ids in its requests are not looked at.
void Match::ServeCall(Link& link, ByteReader& reader) {
    const auto call = reader.Read<Call>();
    reader.Read<uint8_t>();
    ByteReader arguments(reader.ReadBytes(reader.Read<uint16_t>()));
    Tank& tank = *link.tank;
    const auto slot =
        std::ranges::find(tank.abilities, arguments.Read<uint8_t>(), [](const AbilitySlot& s) { return s.stats.id; });
    if (slot == tank.abilities.end()) return;

    switch (call) {
        case Call::RequestState:
            if (!link.IsLoaded()) OnLoaded(link);
            if (const std::optional<Command> answer = DescribeAbility(world, tank, *slot)) link.Send(*answer, tick);
            break;
        case Call::UseRequested: UseAbility(world, tank, *slot, ReadUseLocation(arguments)); break;
        case Call::Secondary: UseSecondary(world, tank, *slot); break;
        case Call::CancelRequested:
            if (slot->stage == AbilitySlot::Stage::Casting) CancelCasts(world, tank, CancelReason::CancelOrder);
            break;
        default: break;
    }
}

void Match::ServeOrder(Tank& tank, CommandId id, ByteReader& reader) {
    if (id == CommandId::Emote) {
        world.Send({CommandId::Emote, Payload().Write<uint16_t>(reader.Read<uint16_t>()).Write<uint8_t>(tank.nid)});
    } else if (!tank.IsInPlay()) {
        return;
    } else if (id == CommandId::FullStop) {
        Stop(world, tank);
    } else if (id == CommandId::Target) {
        const Unit* target = world.FindUnit(reader.Read<uint8_t>());
        world.SetTarget(tank, target != nullptr && target->IsTargetOf(tank) ? target->nid : 0);
    } else if (id == CommandId::Move) {
        const auto kind = reader.Read<MoveKind>();
        const auto pose = reader.Read<int32_t>();
        if (kind == MoveKind::Rotate) Turn(world, tank, YawOfPose(pose));
        if (kind != MoveKind::Drive) return;
        CancelCasts(world, tank, CancelReason::MoveOrder);
        Drive(world, tank, PositionOf(pose));
    }
}

}  // namespace hb::standin
