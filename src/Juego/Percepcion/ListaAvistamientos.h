// The world's sightings: what every enemy soldier with an active vision in a scenario on screen
// sees, gathered once a tick after everything moved (each seen creature, and the creature each
// seen dummy stands for). A sighting lasts while it is reported tick after tick, and counts the
// ticks since its first report; one not reported again in a tick goes at that tick's update.
// Saved with the world.
#pragma once

#include <cstdint>
#include <vector>

class Bicho;
class FlujoGrabaCarga;

class ListaAvistamientos {
public:
    struct Avistamiento {
        Bicho* vigilante = nullptr;
        Bicho* visto = nullptr;
        uint8_t porDummy = 0;  // seen through its dummy
        int32_t ticks = 0;  // ticks since the first report
        bool informado = false;  // reported since the last update
    };

    // Empty.
    void Inicializa() { avistamientos.clear(); }
    // Reports that the watcher sees the creature (itself or through its dummy); false when memory
    // runs out or either is missing.
    bool Informa(Bicho* vigilante, Bicho* visto, bool porDummy);
    // The unreported sightings go; the others count one tick more and wait for the next report.
    void Actualiza();
    // Whether the watcher sees the creature now.
    bool Ve(const Bicho* vigilante, const Bicho* visto) const;
    // The count, then each sighting: watcher, seen creature, dummy byte, ticks. Loading empties
    // first; 1 (emptied) when the stream fails, announces more than it holds or names a creature
    // that is not in the world.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    const std::vector<Avistamiento>& GetAvistamientos() const { return avistamientos; }

private:
    std::vector<Avistamiento> avistamientos;
};
