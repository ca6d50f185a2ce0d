#include "Juego/Motores/GeometriaRail.h"

#include <cstdlib>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "data/GrabaCarga.h"

namespace {

ServiciosTorretaRail g_torretaNula;
ServiciosTorretaRail* g_torreta = nullptr;

// 7 degrees as a binary angle.
constexpr int32_t kToleranciaApunta = 83513252;

}  // namespace

void PonServiciosTorretaRail(ServiciosTorretaRail* servicios) { g_torreta = servicios; }
ServiciosTorretaRail& GetServiciosTorretaRail() { return g_torreta != nullptr ? *g_torreta : g_torretaNula; }

void GeometriaRail::Gira(uint32_t relativo, bool sincroniza, int32_t nuevoModo)
{
    estado = 1;
    resultado = TORRETA_GIRANDO;
    sincronizado = sincroniza ? 1 : 0;
    if (nuevoModo != GEOMETRIA_RAIL_NINGUNO) modo = nuevoModo;
    if (vehiculo == nullptr) return;
    OrdenGiroTorreta orden;
    orden.angulo = relativo;
    vehiculo->RecibeEvento(EVENTO_RAIL_GIRA_TORRETA, &orden);
}

uint32_t GeometriaRail::AnguloHacia(float x, float y) const
{
    if (vehiculo == nullptr) return 0;
    const Vector3D p = vehiculo->GetPosicion();
    return uint32_t(GrafoManiobras::AnguloDeDireccion(x - p.x, y - p.y)) - uint32_t(vehiculo->GetAngulo());
}

void GeometriaRail::ApuntaAnguloLocal(uint32_t angulo, bool sincroniza)
{
    Gira(angulo, sincroniza, GEOMETRIA_RAIL_ANGULO);
}

void GeometriaRail::ApuntaAnguloMundo(uint32_t angulo, bool sincroniza)
{
    Gira(angulo - (vehiculo != nullptr ? uint32_t(vehiculo->GetAngulo()) : 0u), sincroniza, GEOMETRIA_RAIL_ANGULO);
}

void GeometriaRail::AnguloHaciaPunto(const Vector3D& punto, bool sincroniza)
{
    Gira(AnguloHacia(punto.x, punto.y), sincroniza, GEOMETRIA_RAIL_PUNTO);
}

void GeometriaRail::ApuntaABicho(const Bicho* objetivo, bool sincroniza)
{
    if (objetivo == nullptr) return;
    Gira(AnguloHacia(objetivo->GetPosicion().x, objetivo->GetPosicion().y), sincroniza, GEOMETRIA_RAIL_BICHO);
}

void GeometriaRail::GuardaAngulo()
{
    anguloGuardado = vehiculo != nullptr ? GetServiciosTorretaRail().GetAnguloTorreta(vehiculo) : 0u;
    guardado = 1;
}

void GeometriaRail::MantieneAngulo(bool sincroniza) { Gira(anguloGuardado, sincroniza, GEOMETRIA_RAIL_MANTIENE); }

void GeometriaRail::Actualiza()
{
    if (estado != 1 || vehiculo == nullptr) return;
    ServiciosTorretaRail& s = GetServiciosTorretaRail();
    if (sincronizado) s.PasaAnguloModelo(vehiculo, s.GetAnguloTorreta(vehiculo));
    if (!s.IsTorretaGirando(vehiculo)) {
        estado = 0;
        resultado = TORRETA_HECHO;
        modo = GEOMETRIA_RAIL_NINGUNO;
    }
}

void GeometriaRail::Cancela()
{
    if (estado == 1 && vehiculo != nullptr) vehiculo->RecibeEvento(EVENTO_RAIL_PARA_TORRETA, nullptr);
    estado = 0;
    resultado = TORRETA_HECHO;
    modo = GEOMETRIA_RAIL_NINGUNO;
}

bool GeometriaRail::ApuntaA(const Bicho* objetivo) const
{
    if (vehiculo == nullptr || objetivo == nullptr) return false;
    const uint32_t torreta = uint32_t(vehiculo->GetAngulo()) + GetServiciosTorretaRail().GetAnguloTorreta(vehiculo);
    const Vector3D p = vehiculo->GetPosicion();
    const Vector3D q = objetivo->GetPosicion();
    const uint32_t hacia = uint32_t(GrafoManiobras::AnguloDeDireccion(q.x - p.x, q.y - p.y));
    const int32_t diferencia = int32_t(hacia - torreta);
    return diferencia > -kToleranciaApunta && diferencia < kToleranciaApunta;
}

bool GeometriaRail::IsDisparando() const
{
    return vehiculo != nullptr && GetServiciosTorretaRail().IsDisparando(vehiculo);
}

int32_t GeometriaRail::Graba(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &valida, f) == 0 && GrabaCargaValor(d, &sincronizado, f) == 0 &&
        GrabaCargaValor(d, &estado, f) == 0 && GrabaCargaValor(d, &resultado, f) == 0 &&
        GrabaCargaValor(d, &modo, f) == 0 && GrabaCargaValor(d, &anguloGuardado, f) == 0 &&
        GrabaCargaValor(d, &guardado, f) == 0)
        return 0;
    if (d == CARGA) estado = resultado = modo = GEOMETRIA_RAIL_NINGUNO;
    return 1;
}
