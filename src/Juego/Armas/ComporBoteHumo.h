// The behaviour of a thrown smoke canister: a creature of its own ("BOTE_DE_HUMO" and a number,
// side "NEUTRAL") whose picture is a placed world object. Launched, it rolls along the floor,
// drops off ledges, stops against walls and smokes in place on water; it leaves pairs of puffs
// ("HUMO_BOTE") behind and lays smoke volumes that stop the enemies' sight lines. After the
// global parameter "FRAMES_DURACION_BOTE_HUMO" the smoke clears (the volumes go, the puffs still
// fade) and the canister removes itself; "DISTANCIA_MAXIMA_BOTEHUMO" is how far it rolls.
//
// States: 1 idle, 2 launched, 3 rolling, 4 falling, 5 smoking in place.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Mapa/VolumenEspecial.h"
#include "base/Vectores.h"

class PoligonoMapa;

class ComporBoteHumo : public Compor {
public:
    enum : int32_t { REPOSO = 1, LANZADO = 2, RODANDO = 3, CAYENDO = 4, HUMEANDO = 5 };
    static constexpr int32_t kTipo = 111;
    // Ticks a launch keeps moving or smoking before the canister goes idle.
    static constexpr int32_t kTicksMovimiento = 70;
    // Run between two puff pairs.
    static constexpr float kDistanciaBocanadas = 13.0f;
    static constexpr float kVelocidadCaida = 5.5f;
    // The smoke volume's square half side and height.
    static constexpr float kLadoVolumen = 10.0f, kAlturaVolumen = 155.0f;
    static constexpr uint32_t kPintadoSinResaltado = 0x4000;

    ComporBoteHumo() = default;
    ~ComporBoteHumo() override;

    // Takes every smoke volume out of the world, then the base release.
    uint8_t Libera() override;
    void Actualiza() override;
    // The launch (EVENTO_BOTE_HUMO with a ParametrosBoteHumo); every other event is ignored.
    void RecibeEvento(int32_t codigo, void* parametro) override;
    // Idle, without reading the global parameters (a data node has no keys of its own).
    int32_t Inicializa(const NodoDatos* nodo) override;
    // Idle, with the two global parameters: 1 when they cannot be had.
    int32_t InicializaDefecto() override;
    // The owner publishes the canister's kind and is hidden: the world object is what shows.
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void PublicaTipo() override;
    void PostActualiza() override {}
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    ObjetoMundo& GetObjeto() { return objeto; }
    int32_t GetEstado() const { return estado; }
    int32_t GetTicks() const { return ticks; }
    int32_t GetDuracion() const { return duracion; }
    float GetVelocidad() const { return velocidad; }
    const Vector3D& GetPosicion() const { return posicion; }
    const Vector3D& GetDireccion() const { return direccion; }
    PoligonoMapa* GetPoligono() const { return poligono; }
    const std::vector<std::unique_ptr<VolumenEspecial>>& GetVolumenes() const { return volumenes; }

    // Floors a canister rolls on: walkable, on the map and not water nor shore.
    static bool IsSueloRodable(const PoligonoMapa* poligono, const void* datos);

private:
    void Reinicia();
    void EntraEstado(int32_t nuevo);
    // Moves one rolling or falling tick; the horizontal run.
    float Rueda();
    float Cae();
    void Frena();
    void PonVolumen();
    void EstiraVolumen(float largo);
    void QuitaVolumenes();
    void SueltaBocanadas(const Vector3D& inicio, int32_t bocanadas);

    ObjetoMundo objeto;
    int32_t estado = REPOSO;
    int32_t ticks = 0;
    int32_t ticksDespeje = 0;
    int32_t duracion = 0;
    Vector3D direccion;
    Vector3D posicion;
    int32_t pasosFrenado = 0;
    float velocidad = 0.0f;
    float distanciaBocanada = 0.0f;
    float velocidadCaida = kVelocidadCaida;
    int32_t lanzamiento = 0;
    uint32_t anguloLanzamiento = 0;
    Vector3D posicionLanzamiento;
    PoligonoMapa* poligonoLanzamiento = nullptr;
    PoligonoMapa* poligono = nullptr;
    std::vector<std::unique_ptr<VolumenEspecial>> volumenes;
};
