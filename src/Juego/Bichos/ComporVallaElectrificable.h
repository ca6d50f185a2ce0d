// A fence that blocks the floor polygon it stands on until it is cut with pliers. An electric
// fence whose current is on electrocutes whoever tries to cut it and refuses the cut, and a row of
// flickering sparks runs along it; the mission switches its current off (event 226) and on (227).
// Its record is published as kind 91.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "EngineGrafico/Efectos/GESistemaParticulas.h"
#include "Juego/Animadores/EmisorEfectos.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "base/GeneradorAleatorio.h"

constexpr int32_t TIPO_COMPOR_VALLA_ELECTRIFICABLE = 91;
// The bits a bound fence sets in its owner's second and first object masks.
constexpr uint32_t MASCARA_B_VALLA_ELECTRIFICABLE = 0x20000000;
constexpr int32_t TAM_ANIM_VALLA_ELECTRIFICABLE = 40;

// A standing point beside the fence, with its floor polygon (none when that side has no floor).
struct LadoVallaElectrificable {
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
};

struct DatosVallaElectrificable {
    LadoVallaElectrificable ladoA;
    LadoVallaElectrificable ladoB;
    uint8_t tocada = 0;  // event 156
    uint8_t cortada = 0;
    uint8_t electrica = 0;  // "ELECTRICA"
    uint8_t electrificada = 0;  // "ELECTRIFICADA": the current is on
    Vector3D posA;  // "POS_A"
    Vector3D posB;  // "POS_B"
    float ancho = 0.0f;  // "ANCHO", kept but not used
};

class ComporVallaElectrificable : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_CORTA = 46;
    static constexpr int32_t EVENTO_TOCADA = 156;
    static constexpr int32_t EVENTO_INTENTA_CORTAR = 157;  // parameter: the character
    static constexpr int32_t EVENTO_APAGA = 226;  // parameter: null, or a byte told 1 when off
    static constexpr int32_t EVENTO_ENCIENDE = 227;  // parameter: null, or a byte told 1 when live
    static constexpr int32_t PLANTILLA_IMPACTO_DESCARGA = 22;
    static constexpr int32_t NUM_CHISPAS = 5;
    static constexpr int32_t NUM_PARTICULAS_DESCARGA = 17;

    ~ComporVallaElectrificable() override;
    uint8_t Libera() override;
    // "ESC", "POS_A", "POS_B", "ELECTRICA" (and only then "ELECTRIFICADA"), "ANCHO", "ANIM"; 1
    // when the scenario has no geometry.
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    // Live when named in "VALLAS_ELECTRIFICADAS"; blocks its floor, finds the standing points on
    // both sides, lights the sparks when live, takes a panel as selection zone and, with "ANIM",
    // places its graphic.
    void PostActualiza() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    // A loaded live fence lights its sparks again.
    void PublicaTipo() override;

    bool IsViva() const { return datos.electrica != 0 && datos.electrificada != 0; }
    const EmisorEfectos* GetChispas() const { return chispas.get(); }
    const EmisorEfectos* GetDescarga() const { return descarga.get(); }

    DatosVallaElectrificable datos;
    char anim[TAM_ANIM_VALLA_ELECTRIFICABLE + 1] = {};  // "ANIM"
    int32_t escenario = 0;  // "ESC"

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_VALLA_ELECTRIFICABLE; }
    void* GetDatosTipo() override { return &datos; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof datos; }

private:
    struct Chispa {
        uint8_t reenciende = 0;
        int32_t emisor = 0;
        int32_t ticksApagada = 3;
        int32_t ticksEncendida = 0;
        int32_t cuenta = 0;
    };
    struct ParticulaDescarga {
        int32_t emisor = 0;
        int32_t retardo = 0;
        uint8_t parada = 0;
    };
    // Uniform in 0..1 from the fence's own generator.
    float Azar();
    void CreaChispas();
    void ApagaChispas();
    void Descarga(Bicho* personaje);
    void BuscaLados();
    // With "ANIM": the fence's graphic of that set over its line, installed as the owner's.
    void ColocaGrafico();

    std::unique_ptr<EmisorEfectos> chispas;
    std::vector<Chispa> registrosChispas;
    std::unique_ptr<EmisorEfectos> descarga;
    std::vector<ParticulaDescarga> registrosDescarga;
    GeneradorAleatorio azar;
};
