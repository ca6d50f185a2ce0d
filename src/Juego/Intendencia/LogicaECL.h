// The boat race (ECL): the boat "LANCHA" must pass the route's checkpoints in order, lap after
// lap, before the time runs out. Leaving the route leaves a trail of the polygons passed; coming
// back by the same polygons unwinds it and puts the boat back on the route.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Juego/Intendencia/LogicaMision.h"
#include "base/EnlaceLista.h"

class PoligonoMapa;

class LogicaECL : public LogicaMision {
public:
    enum Estado : int32_t {
        EC_COMENZANDO_CARRERA = 0,
        EC_SIGUIENDO_RUTA_CORRECTA = 1,
        EC_SIGUIENDO_RUTA_ERRONEA = 2,
        EC_CARRERA_COMPLETADA = 3,
        EC_CARRERA_FRACASADA = 4,
    };
    using LogicaMision::LogicaMision;
    ~LogicaECL() override;
    // "NUM_VUELTAS" (laps) and "RUTA" (at least two points of three numbers), both required.
    int32_t Lee(const NodoDatos* nodo) override;
    void Termina() override;
    int32_t GetTipo() const override { return LOGICA_ECL; }
    // "TIAG": the race fails unless it has ended.
    void RecibeEvento(uint32_t codigo) override;
    void Actualiza() override;
    // The route's points become the polygons under them in "EXTERIOR"; the boat is bound.
    void Inicia() override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    static const char* GetNombreEstado(int32_t estado);

    int32_t estado = EC_COMENZANDO_CARRERA;
    int32_t vueltas = 0;
    int32_t numVueltas = 0;
    int32_t siguiente = 0;
    std::vector<std::array<float, 3>> ruta;
    std::vector<PoligonoMapa*> controles;
    Enlace<Bicho> lancha;
    PoligonoMapa* actual = nullptr;
    PoligonoMapa* anterior = nullptr;
    // The wrong-way trail, top at the back; ready once made.
    std::vector<PoligonoMapa*> rastro;
    uint8_t rastroListo = 1;

private:
    void Reinicia();
    void AvanzaRuta();
};
