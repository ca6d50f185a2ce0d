// The face through which the world keeps its bichos and entes (`InterfazEntidadesMundo`), over
// the real `Bicho`, `Ente` and `Dummy`. The flash lists reach the bicho's own highlight.
#pragma once

#include "Juego/Bichos/InterfazEntidadesMundo.h"

class EntidadesMundo : public InterfazEntidadesMundo {
public:
    // The one face the game hands to its world.
    static EntidadesMundo& Instancia();

    uint16_t GetBitsListas(const Bicho* b) override;
    void SetBitsListas(Bicho* b, uint16_t bits) override;
    uint8_t GetMarcasMundo(const Bicho* b) override;
    void SetMarcasMundo(Bicho* b, uint8_t marcas) override;
    uint32_t GetMarcaVisita(const Bicho* b) override;
    void SetMarcaVisita(Bicho* b, uint32_t marca) override;
    Dummy* GetDummy(const Bicho* b) override;
    void CreaSiluetaFlash(Bicho* b, int32_t valor) override;
    void ActivaSiluetaFlash(Bicho* b, int32_t estado) override;
    int32_t LiberaSiluetaFlash(Bicho* b) override;
    void RegistraDummyEnMundo(Bicho* b, int32_t estado) override;
    void DestruyeBicho(Bicho* b) override;
    void GetPosicion(const Bicho* b, float posicion[3]) override;
    PoligonoMapa* GetPoligono(const Bicho* b) override;
    int32_t GetEscenario(const Bicho* b) override;
    uint32_t GetPalabraTipo(const Bicho* b, int32_t i) override;
    void GetPosicionDummy(const Dummy* d, float posicion[3]) override;
    PoligonoMapa* GetPoligonoDummy(const Dummy* d) override;
    uint32_t GetAngulo(const Bicho* b) override;
    const char* GetNombre(const Bicho* b) override;
    void SetNombre(Bicho* b, const char* nombre) override;
    int32_t GetTipo(const Bicho* b) override;
    void* GetDatosTipo(const Bicho* b) override;
    Bicho* GetPortador(const Bicho* b) override;
    void SetVisible(Bicho* b, bool visible) override;
    // The bicho's own test (`Bicho::BichoEnRadioManejo`).
    bool IsEnRadioManejo(const Bicho* b, const Bicho* otro) override;
    // The two edges a hook's published record joins.
    bool GetTramosGancho(const Bicho* b, TramoPoligono* tramos[2]) override;

    bool IsInicializado(const Dummy* d) override;
    Bicho* GetDueno(const Dummy* d) override;
    int32_t GetFlags(const Dummy* d) override;
    void SetFlags(Dummy* d, int32_t flags) override;
    void SetMostrado(Dummy* d, bool mostrado) override;
    void LiberaDummy(Dummy* d) override;
    void DesenlazaReferencias(Dummy* d) override;
    void DestruyeDummy(Dummy* d) override;

    uint8_t GetMarca(const Ente* e) override;
    void SetMarca(Ente* e, uint8_t marca) override;
    void DestruyeEnte(Ente* e) override;
};
