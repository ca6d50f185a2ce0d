// The selection zones of a ladder (`Escala`) and of a hook (`Gancho`): a band 2w wide and as long
// as the ladder, standing on its position; from behind, a strip at its top; a small box while the
// ladder is stowed (or, for a ladder, lying). Both read their bicho's published record at every
// test, so they follow the ladder as it is moved, raised or laid down.
#pragma once

#include <cstdint>

#include "Juego/Mapa/FormaVolumen.h"

class Bicho;
struct DatosEscala;

constexpr float ALTURA_CAJA_ESCALA = 10.0f;
constexpr float RADIO_CAJA_ESCALA = 12.0f;

class Escala : public FormaVolumen {
public:
    uint8_t Libera() override;
    // "SEMI_ANCHURA" (required).
    int32_t Lee(const NodoDatos* nodo) override;
    int32_t GetTipo() const override { return FORMA_ESCALA; }
    bool IsEnRectangulo(const GETransformacion& vista, const RectanguloSeleccion& rectangulo,
                        PuntoPantalla centro) override;
    bool ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla centro) override;
    bool IsPuntoEnCimaEscala(const GETransformacion& vista, PuntoPantalla punto) override;
    void GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) override;
    void GetPuntosMuestra(PuntoMuestra* puntos, const GETransformacion& vista) override;
    float GetAlturaCentro() const override { return longitud / 2.0f; }

    // Binds the zone to a ladder: 1 (unchanged) for a null bicho or one that is no ladder; else 0,
    // or 1 when the ladder stands with its lower height not above the upper one and no heading of
    // its own (its length is then not taken).
    int32_t SetEscala(Bicho* nuevo) { return Enlaza(nuevo); }

    // The bound bicho's record (null without one or for a bicho of the wrong kind).
    const DatosEscala* GetDatos() const;
    bool IsDeFrente(const GETransformacion& vista) const;
    void GetCuadrilateroFrontal(const GETransformacion& vista, ArrayPuntosPequeno& salida) const;
    void GetCuadrilateroElevado(const GETransformacion& vista, ArrayPuntosPequeno& salida) const;
    void GetCuadrilateroTrasero(const GETransformacion& vista, ArrayPuntosPequeno& salida) const;
    // The back strip from behind (unless same-when-reversed), the raised band for a raised
    // ladder, else the front band.
    void GetCuadrilatero(const GETransformacion& vista, ArrayPuntosPequeno& salida) const;
    bool IsGancho() const { return GetTipo() == FORMA_GANCHO; }

    float semiAnchura = 0.0f;
    float longitud = 0.0f;
    uint8_t igualInvertida = 0;
    int32_t angulo = 0;
    Bicho* bicho = nullptr;
    float alturaCaja = ALTURA_CAJA_ESCALA;
    float radioCaja = RADIO_CAJA_ESCALA;

protected:
    int32_t Enlaza(Bicho* nuevo);
    bool IsPuntoEnCima(const GETransformacion& vista, PuntoPantalla punto);
    int32_t GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo) override;

private:
    void CalculaRadio();
    // Whether the zone answers as the small box: stowed, or a lying ladder.
    bool IsCaja() const;
    void GetBanda(const GETransformacion& vista, float ancho, float z0, float z1, ArrayPuntosPequeno& salida) const;
};

class Gancho : public Escala {
public:
    int32_t GetTipo() const override { return FORMA_GANCHO; }
    bool IsPuntoEnCimaEscala(const GETransformacion&, PuntoPantalla) override { return false; }
    bool IsPuntoEnCimaGancho(const GETransformacion& vista, PuntoPantalla punto) override
    {
        return IsPuntoEnCima(vista, punto);
    }
    // As `Escala::SetEscala`, for a hook.
    int32_t SetGancho(Bicho* nuevo) { return Enlaza(nuevo); }
};
