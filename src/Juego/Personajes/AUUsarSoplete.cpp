#include "Juego/Personajes/AUUsarSoplete.h"

#include <cstring>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t APROXIMACION_OBJETIVO = 2;
constexpr uint32_t ENTIDAD_MUERTA = 0x1;

int32_t EstadoLogicoDe(const Bicho* b)
{
    const EstadoLogico* e = b != nullptr ? b->GetEstadoLogico() : nullptr;
    return e != nullptr ? e->GetEstado() : EL_NORMAL;
}

}  // namespace

void AUUsarSoplete::LimpiaCampos()
{
    estado = SOPLETE_QUIETO;
    objetivo = nullptr;
    hecho = 0;
    ataque = 0;
}

int32_t AUUsarSoplete::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    AccionUsuario::Configura(nodo);
    return IsConfigurada() ? 0 : 1;
}

int32_t AUUsarSoplete::GetAnimacion() const
{
    const bool agachado = bicho != nullptr && bicho->GetEstadoFisico() == FST_AGACHADO;
    if (ataque) return agachado ? ANIM_DISPARAR_SOPLETE_EN_TIERRA : ANIM_DISPARAR_SOPLETE;
    return agachado ? ANIM_USAR_SOPLETE_EN_TIERRA : ANIM_USAR_SOPLETE;
}

bool AUUsarSoplete::IsObjetivoUsable() const
{
    if (objetivo == nullptr) return false;
    switch (objetivo->GetTipoCompor()) {
    case TIPO_COMPOR_VENTANA: {
        const auto* d = static_cast<const DatosVentana*>(objetivo->GetDatosTipo());
        return d != nullptr && d->segundaFlag != 0;
    }
    case TIPO_COMPOR_PUERTA: {
        const auto* d = static_cast<const DatosPuerta*>(objetivo->GetDatosTipo());
        return d != nullptr && d->abribleConSoplete != 0;
    }
    case TIPO_SOLDADO_PATRULLA:
    case TIPO_SOLDADO_SCRIPT: return !objetivo->IsEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTA);
    default: return false;
    }
}

void AUUsarSoplete::MarcaSoplete(uint8_t marca)
{
    if (Bicho* soplete = bicho != nullptr ? bicho->BuscaObjetoDeTipo(TIPO_SOPLETE) : nullptr)
        soplete->SetMarcaSeleccion(marca);
}

// ---- Orders ------------------------------------------------------------------------------------

bool AUUsarSoplete::ProcesaOrden(const Orden* orden)
{
    ataque = 0;
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_ABRE_CON_SOPLETE: Empieza(*orden); return true;
    case V_SOPLETEA_BICHO:
        ataque = 1;
        Empieza(*orden);
        return true;
    case V_DEJA_DE_IR:
        if (estado == SOPLETE_ANDANDO && EstadoLogicoDe(bicho) == EL_NORMAL) {
            compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            estado = SOPLETE_PARANDO;
        } else {
            Termina();
        }
        return true;
    default: return false;
    }
}

void AUUsarSoplete::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* nuevo = p != nullptr ? p->bicho : nullptr;
    if (nuevo == nullptr || (estado != SOPLETE_QUIETO && estado != SOPLETE_ANDANDO)) return;
    compor->SetEnAccion(true);
    objetivo = nuevo;
    MarcaSoplete(1);
    if (compor->SigueListaPuntos(objetivo, orden.correr == 1, compor->GetEstadoLogicoMarcha(), APROXIMACION_OBJETIVO) !=
        0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    if (!ataque) AceptaOrden(bicho, VOZ_EMPEZAR);
    estado = SOPLETE_ANDANDO;
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUUsarSoplete::Trabaja()
{
    if (objetivo == nullptr || bicho == nullptr) return;
    Bicho* soplete = bicho->BuscaObjetoDeTipo(TIPO_SOPLETE);
    if (ataque) {
        DescImpacto descriptor;
        descriptor.Inicializa(IMPACTO_SOPLETE);
        ImpactoBicho impacto;
        impacto.fuente = bicho;
        impacto.descriptor = &descriptor;
        impacto.x = bicho->GetPosicion().x;
        impacto.y = bicho->GetPosicion().y;
        impacto.z = bicho->GetPosicion().z;
        impacto.poligono = bicho->GetPoligono();
        objetivo->RecibeEvento(EVENTO_IMPACTO, &impacto);
    } else {
        objetivo->RecibeEvento(EVENTO_QUEMADA, bicho);
    }
    if (soplete != nullptr) {
        SetPalabraObjeto(soplete, 0, GetPalabraObjeto(soplete, 0) - 1);
        if (!ataque && soplete->GetDatosTipo() != nullptr)
            static_cast<uint8_t*>(soplete->GetDatosTipo())[BYTE_USADO] = 1;
    }
    hecho = 1;
}

void AUUsarSoplete::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case SOPLETE_ANDANDO:
        if (!IsObjetivoUsable() || movimiento == GM_FALLIDO) {
            Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            if (ataque)
                compor->EncararPunto(objetivo->GetPosicion());
            else
                compor->EncararAngulo(objetivo->GetAngulo() + ANGULO_180);
            estado = SOPLETE_ENCARANDO;
        }
        break;
    case SOPLETE_ENCARANDO:
        if (!IsObjetivoUsable()) {
            Termina();
        } else if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) {
            compor->PonAnimacion(GetAnimacion());
            estado = SOPLETE_TRABAJANDO;
        }
        break;
    case SOPLETE_TRABAJANDO: {
        const int32_t animacion = GetAnimacion();
        const bool sinAnimacion = compor->GetNumFramesAnimacion(animacion) <= 0;
        const bool terminada = sinAnimacion || compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO;
        const bool conMarca = !sinAnimacion && compor->TieneMarca(animacion, nullptr);
        if (!hecho && (conMarca ? compor->IsEnMarca(animacion, nullptr) : terminada)) Trabaja();
        if (terminada) {
            NotificaMundo(bicho, VOZ_HECHO);
            Termina();
        }
        break;
    }
    case SOPLETE_PARANDO:
        if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) Termina();
        break;
    default: break;
    }
}

void AUUsarSoplete::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) {
        compor->ParaAnimacion();
        if (!hecho && estado == SOPLETE_TRABAJANDO && objetivo != nullptr) {
            // Interrupted: the torch works all the same.
            compor->ActivaAnclaje(GetAnimacion());
            Trabaja();
        }
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    MarcaSoplete(0);
    LimpiaCampos();
}

int32_t AUUsarSoplete::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    if (Bicho* soplete = bicho->BuscaObjetoDeTipo(TIPO_SOPLETE)) {
        parametros->accionesPosibles1 |= PUEDE_SOPLETE;
        parametros->combustibleSoplete = GetPalabraObjeto(soplete, 0);
    }
    return r;
}

int32_t AUUsarSoplete::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0 &&
                      GrabaCargaBicho(direccion, &objetivo, flujo) == 0 &&
                      GrabaCargaValor(direccion, &ataque, flujo) == 0 && GrabaCargaValor(direccion, &hecho, flujo) == 0;
    // A state outside the table is a damaged save.
    if (!bien || estado < SOPLETE_QUIETO || estado > SOPLETE_PARANDO || estado == 2) {
        if (direccion == CARGA) LimpiaCampos();
        return 1;
    }
    return 0;
}
