// The machine gun's shot object: a burst of seven shots, one per tick, sweeping an arc across the
// aimed point whose width shrinks with the distance (atan2(60, distance)). Its damage is done by the
// bullet impacts each shot leaves; a shot that sweeps over the target creature lands on it.
#pragma once

#include <cstdint>

#include "Juego/Armas/Disparo.h"

class DisparoZ : public DisparoRegistrado {
public:
    static constexpr int32_t DISPAROS_POR_RAFAGA = 7;
    static constexpr int32_t CODIGO_IMPACTO = 6;
    // The arc of a burst is atan2 of this and the distance.
    static constexpr float ANCHO_BARRIDO = 60.0f;

    int32_t Inicia(Bicho* tirador) override;
    void Desconfigura() override;
    // One shot of the burst per tick while it lasts.
    void Actualiza() override;
    void DisparaAlAire() override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void Limpia() override;
    void Libera() override { Limpia(); }

    bool IsRafagaActiva() const { return rafagaActiva != 0; }
    int32_t GetAcumulador() const { return acumulador; }
    int32_t GetPaso() const { return paso; }
    int32_t GetDisparados() const { return disparados; }

    // Where a shot of the sweep lands: at the aimed point's distance from the shooter, turned by
    // `angulo` from it, at its height.
    static Vector3D PuntoBarrido(const Vector3D& tirador, const Vector3D& apuntado, int32_t angulo);
    // Whether the line from the shooter to the sweep point passes over the creature's cylinder
    // short of the sweep point, or crosses its outline before it.
    static bool AjustaACilindro(const Vector3D& tirador, const Vector3D& barrido, const Vector3D& centro, float radio);
    static bool AjustaAPoligono(const Vector3D& tirador, const Vector3D& barrido, Bicho* bicho);

protected:
    void DisparaAPosicionEn(const Vector3D& posicion, int32_t escena, bool ventana, bool conImpacto) override;
    // Without an aim point the burst is aimed at the creature's position.
    void DisparaABichoEn(Bicho* b, const Vector3D* mira, bool ventana) override;
    void DisparaADummyEn(Dummy* d, const Vector3D* mira, bool ventana) override;
    void DisparaAPuntoEn(const PosicionRecordada& punto, bool ventana) override;

private:
    void EmpiezaRafaga(bool ventana, const Vector3D& apuntado, bool fijo);

    uint8_t rafagaActiva = 0;
    uint8_t puntoFijo = 0;
    Vector3D apuntado;
    Vector3D posicionTirador;
    int32_t acumulador = 0;
    int32_t paso = 0;
    int32_t intervalo = 0;
    int32_t contador = 0;
    int32_t disparosPorRafaga = 0;
    int32_t disparados = 0;
};
