// The mission's breakable wall lines ("LINEAS_PAREDES_ROMPIBLES") and the breaches blasts have
// made in them. When a live explosion reaches a line, a breach graphic is placed on the line at the
// point nearest the blast, fitted inside the line and kept apart from the breaches already there;
// it stays for the rest of the mission. A breach is only a picture: it changes no geometry.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Vectores.h"

class Animador;
class FlujoGrabaCarga;
class NodoDatos;
class PoligonoMapa;
struct ParteExplosion;

// One breakable line, as read.
struct LineaParedRompible {
    int32_t aspecto = 0;  // the aspect id of its breaches
    int32_t escenario = -1;
    Vector3D inicio, fin;
    float altura = 30.0f;
};

// One breach.
struct BoquetePared {
    BoquetePared();
    ~BoquetePared();
    int32_t escenario = -1;
    Vector3D posicion;  // its centre on the line
    uint32_t angulo = 0;
    int32_t aspecto = 0;
    PoligonoMapa* poligono = nullptr;  // under its centre
    std::unique_ptr<Animador> animador;  // its graphic; none where the scenario shows nothing
};

// The size of a breach of an aspect: half its width, its depth, its height and its spacing.
struct TamanoBoquete {
    float medioAncho, fondo, alto, separacion;
};
TamanoBoquete GetTamanoBoquete(int32_t aspecto);

class LineasParedesRompibles {
public:
    LineasParedesRompibles();
    ~LineasParedesRompibles();
    LineasParedesRompibles(const LineasParedesRompibles&) = delete;
    LineasParedesRompibles& operator=(const LineasParedesRompibles&) = delete;

    // Releases what was read before; every child is a line: "POS_INI", "POS_END", "ESCENARIO"
    // (-1 when unknown), "ASPECTO" (by the aspect table) and "ALTURA" (30 by default). Loaded; 0.
    int32_t Lee(const NodoDatos* nodo);
    // Every line the blast reaches gets a breach unless one is already near.
    void AplicaExplosion(const ParteExplosion& parte);
    // Per world tick, every breach's graphic; per drawn frame, only those of a shown scenario.
    void Actualiza();
    void ActualizaVisibles();
    void Libera();

    // Saves (non-zero) or loads (0): the loaded byte, and when set the breaches (floor, fields,
    // whether a graphic exists and its block) and the lines. A load first releases; a count beyond
    // the bytes, a field out of range or a block that fails leaves the manager empty and not
    // loaded: 1.
    int32_t GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo);

    bool IsCargado() const { return cargado != 0; }
    const std::vector<LineaParedRompible>& GetLineas() const { return lineas; }
    const std::vector<std::unique_ptr<BoquetePared>>& GetBoquetes() const { return boquetes; }

private:
    bool IsBoqueteCerca(int32_t escenario, const Vector3D& p, int32_t aspecto) const;
    void CreaBoquete(int32_t escenario, PoligonoMapa* poligono, const Vector3D& p, uint32_t angulo, int32_t aspecto);
    int32_t Carga(FlujoGrabaCarga* flujo);

    uint8_t cargado = 0;
    std::vector<std::unique_ptr<BoquetePared>> boquetes;
    std::vector<LineaParedRompible> lineas;
};
