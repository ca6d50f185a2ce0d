#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/DatosPuerta.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"

namespace {

ReiniciaContadoresBuscador g_reiniciaContadores = nullptr;

void ReiniciaContadores()
{
    if (g_reiniciaContadores != nullptr) g_reiniciaContadores();
}

void SacaDeSeleccionables(Bicho* bicho)
{
    if (bicho != nullptr) QuitaBichoListasMundo(bicho, LISTA_SELE);
}

void VuelveASeleccionables(Bicho* bicho)
{
    if (bicho != nullptr) AnadeBichoListasMundoEnCurso(bicho, LISTA_SELE);
}

}  // namespace

void PonReiniciaContadoresBuscador(ReiniciaContadoresBuscador funcion) { g_reiniciaContadores = funcion; }

void ReiniciaContadoresBuscadorPuerta() { ReiniciaContadores(); }

DatosPuerta* DatosPuerta::GetOtroLado() const
{
    const Bicho* otro = BichoDeEnlace(otroLado);
    if (otro == nullptr || otro->GetTipoCompor() != TIPO_COMPOR_PUERTA || otro->GetDatosTipo() == nullptr)
        return nullptr;
    return static_cast<DatosPuerta*>(otro->GetDatosTipo());
}

void DatosPuerta::Abre()
{
    DatosPuerta* otro = GetOtroLado();
    if ((otro != nullptr && otro->TieneFlag()) || TieneFlag()) return;
    bloqueada = 1;
    SacaDeSeleccionables(propio);
    if (otro != nullptr) {
        otro->bloqueada = 1;
        SacaDeSeleccionables(BichoDeEnlace(otroLado));
    }
}

void DatosPuerta::Cierra()
{
    DatosPuerta* otro = GetOtroLado();
    if (!TieneFlag() && (otro == nullptr || !otro->TieneFlag())) return;
    bloqueada = 0;
    VuelveASeleccionables(propio);
    if (otro != nullptr) {
        otro->bloqueada = 0;
        VuelveASeleccionables(BichoDeEnlace(otroLado));
    }
    if (!TieneFlag() && (otro == nullptr || !otro->TieneFlag())) ReiniciaContadores();
}

void DatosPuerta::AbreSinComprobar()
{
    if (TieneFlag()) return;
    DatosPuerta* otro = GetOtroLado();
    bloqueada = 1;
    if (propio != nullptr && (propio->GetBitsListas() & LISTA_SELE) != 0) SacaDeSeleccionables(propio);
    if (otro != nullptr) {
        otro->bloqueada = 1;
        Bicho* b = BichoDeEnlace(otroLado);
        if ((b->GetBitsListas() & LISTA_SELE) != 0) SacaDeSeleccionables(b);
    }
}

bool DatosPuerta::LiberaRetencion()
{
    if (inutilizada == 0) return false;
    inutilizada = 0;
    VuelveASeleccionables(propio);
    if (DatosPuerta* otro = GetOtroLado(); otro != nullptr) {
        otro->inutilizada = 0;
        VuelveASeleccionables(BichoDeEnlace(otroLado));
    }
    return true;
}

bool DatosPuerta::IsAbierta() const
{
    const DatosPuerta* otro = GetOtroLado();
    return TieneFlag() || (otro != nullptr && otro->TieneFlag());
}

bool DatosPuerta::IsRetenida() const
{
    auto retenida = [](const DatosPuerta& d) {
        return d.bloqueada != 0 || d.abribleConSoplete != 0 || d.inutilizada != 0;
    };
    const DatosPuerta* otro = GetOtroLado();
    return retenida(*this) || (otro != nullptr && retenida(*otro));
}

void DatosPuerta::CompruebaCerrada() const
{
    const DatosPuerta* otro = GetOtroLado();
    if ((otro == nullptr || !otro->TieneFlag()) && !TieneFlag()) ReiniciaContadores();
}
