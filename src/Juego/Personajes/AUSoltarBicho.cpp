#include "Juego/Personajes/AUSoltarBicho.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/AproximacionBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "data/GrabaCarga.h"

void AUSoltarBicho::LimpiaCampos()
{
    estado = SOLTAR_QUIETO;
    objeto = nullptr;
    puntoSoltar = Vector3D{0.0f, 0.0f, 0.0f};
    poligonoSoltar = nullptr;
    soltado = 0;
}

int32_t AUSoltarBicho::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    AccionUsuario::Configura(nodo);
    return IsConfigurada() ? 0 : 1;
}

int32_t AUSoltarBicho::Engancha(Bicho* personaje, ComporUsuario* comportamiento)
{
    LimpiaCampos();
    return AccionUsuario::Engancha(personaje, comportamiento) != 0 ? 1 : 0;
}

int32_t AUSoltarBicho::GetAnimacionSoltar() const
{
    const EstadoLogico* e = bicho != nullptr ? bicho->GetEstadoLogico() : nullptr;
    const int32_t logico = e != nullptr ? e->GetEstado() : EL_NORMAL;
    const bool zodiak = objeto != nullptr && objeto->IsEstado(PALABRA_INTERFAZ, CLASE_ZODIAK);
    if (logico == EL_NORMAL) return zodiak ? ANIM_TIRAR_ZODIAK : ANIM_SOLTAR;
    if (logico == EL_AGACHADO && !zodiak) return ANIM_SOLTAR_EN_TIERRA;
    return -1;
}

int32_t AUSoltarBicho::GetTipoCamino(const Bicho* /*item*/) const
{
    // Vehicles carried as items do not exist in play, so the cabin's kind (5) is never chosen.
    return bicho != nullptr && bicho->GetEstadoFisico() == FST_BUCEANDO ? CAMINO_AGUA : CAMINO_SUELO;
}

bool AUSoltarBicho::IsSoltable() const
{
    return bicho != nullptr && bicho->GetVehiculo() == nullptr && objeto != nullptr && objeto->GetMarcaSeleccion() == 0;
}

// ---- Orders ------------------------------------------------------------------------------------

bool AUSoltarBicho::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_SUELTA_BICHO_DESDE_JUEGO: SueltaObjeto(*orden); return true;
    case V_DEJA_DE_IR:
        if (estado == SOLTAR_ENCARANDO) Termina();
        return true;
    default: return false;
    }
}

void AUSoltarBicho::SueltaObjeto(const Orden& orden)
{
    const ParametrosSoltarObjeto* p = orden.Get<ParametrosSoltarObjeto>();
    Bicho* item = p != nullptr ? p->objeto : nullptr;
    if (item != nullptr && item == objeto) return;
    compor->DetieneMovimiento();
    objeto = item;
    if (!IsSoltable()) {
        Termina();
        return;
    }
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    if (!BuscaPuntoAproximacionBicho(bicho, objeto, &punto, &poligono, GetTipoCamino(objeto), nullptr, true, 0) ||
        poligono == nullptr) {
        Termina();
        return;
    }
    puntoSoltar = punto;
    poligonoSoltar = poligono;
    compor->EncararPunto(puntoSoltar);
    estado = SOLTAR_ENCARANDO;
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUSoltarBicho::PonEnSuelo()
{
    if (objeto == nullptr || bicho == nullptr) return;
    if (!IsTrayectoSueloLibre(bicho, objeto, puntoSoltar, poligonoSoltar, 0, GetTipoCamino(objeto), nullptr, true))
        return;  // the way is blocked: the item stays carried
    compor->SetEnAccion(true);
    objeto->MarcaEntradaEnPortador(false);
    bicho->SacaObjetoDeGrupo(objeto, puntoSoltar.x, puntoSoltar.y, puntoSoltar.z, poligonoSoltar,
                             bicho->GetEscenario());
}

void AUSoltarBicho::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case SOLTAR_ENCARANDO: {
        if (objeto == nullptr) {
            Termina();
            break;
        }
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_FALLIDO) {
            Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            compor->SetEnAccion(true);
            bicho->SetMotorEvitaBichos(0);
            const int32_t animacion = GetAnimacionSoltar();
            if (animacion >= 0) compor->PonAnimacion(animacion);
            estado = SOLTAR_ANIMANDO;
        }
        break;
    }
    case SOLTAR_ANIMANDO: {
        if (!IsSoltable()) {
            Termina();
            break;
        }
        const int32_t animacion = GetAnimacionSoltar();
        const int32_t reproduccion = animacion >= 0 ? compor->GetEstadoAnimacion() : REPRODUCTOR_TERMINADO;
        if (reproduccion == REPRODUCTOR_EN_CURSO) {
            if (!soltado && compor->IsEnMarca(animacion, nullptr)) {
                PonEnSuelo();
                soltado = 1;
                NotificaMundo(bicho, VOZ_HECHO);
            }
        } else {
            // Finished or stopped: with marks the item went down at the mark (or goes down now in
            // `Finaliza`); without, it goes down here.
            if (animacion < 0 || !compor->TieneMarca(animacion, nullptr)) {
                if (!soltado) PonEnSuelo();
                soltado = 1;
            }
            Termina();
        }
        break;
    }
    default: break;
    }
}

void AUSoltarBicho::Finaliza(int32_t motivo)
{
    if (compor != nullptr && motivo != FIN_MUERTE) compor->ParaAnimacion();
    if (!soltado && estado == SOLTAR_ANIMANDO && objeto != nullptr && compor != nullptr) {
        const int32_t animacion = GetAnimacionSoltar();
        if (animacion >= 0) compor->ActivaAnclaje(animacion);
        PonEnSuelo();
        soltado = 1;
    }
    if (bicho != nullptr) bicho->SetMotorEvitaBichos(1);
    if (objeto != nullptr) objeto->SetMarcaSeleccion(0);
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    LimpiaCampos();
}

int32_t AUSoltarBicho::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0;
    if (bien && (GrabaCargaBicho(direccion, &objeto, flujo) != 0 ||
                 GrabaCargaPosMundo(direccion, &puntoSoltar, &poligonoSoltar, flujo) != 0)) {
        LimpiaCampos();
        return 1;
    }
    bien = bien && GrabaCargaValor(direccion, &soltado, flujo) == 0;
    // A state outside the table is a damaged save.
    if (!bien || (estado != SOLTAR_QUIETO && estado != SOLTAR_ENCARANDO && estado != SOLTAR_ANIMANDO)) {
        if (direccion == CARGA) LimpiaCampos();
        return 1;
    }
    return 0;
}
