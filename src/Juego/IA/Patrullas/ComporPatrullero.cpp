#include "Juego/IA/Patrullas/ComporPatrullero.h"

#include <cstring>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/IA/ObjetosSoldado.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/IA/UniformesSoldado.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Percepcion/Oido.h"
#include "Juego/Percepcion/Vista.h"
#include "data/NodoDatos.h"
#include "data/ParGlobal.h"

namespace {

// The owner's words this behaviour writes: its category flags (first word), its state flags, its
// action mask.
constexpr PalabraEstadoBicho PALABRA_CATEGORIAS = PALABRA_CRIATURA;
constexpr PalabraEstadoBicho PALABRA_FLAGS_ESTADO = PALABRA_ENTIDAD;
constexpr PalabraEstadoBicho PALABRA_MASCARA_ACCION = PALABRA_COMPOR_1;  // the first object mask
// Category flag 3: a patrol soldier in the world.
constexpr uint32_t CATEGORIA_PATRULLERO = 0x8;
// State flags 0 and 5: out of action.
constexpr uint32_t FUERA_DE_COMBATE = 0x21;

// What the vision looks for: the character flags 1, 2, 5, 6, 7, 8, 9, 11, 12, 14, 15, 17, 19, 24,
// 27, 28, 29, 37, 38, 40, 41 and 42.
constexpr uint64_t CATEGORIAS_VISTA_PATRULLERO =
    uint64_t(0x80ADBC6u | 0x1000000u | 0x30000020u) | (uint64_t(0x20u | 0x40u | 0x700u) << 32);

// The events the soldier forwards to its patrol unless it takes them itself.
constexpr int32_t EVENTO_PEGADO = 98;
constexpr int32_t EVENTO_DESPEGADO = 99;
constexpr int32_t EVENTO_AVISO_38 = 38;
// What the soldier is after, asked by other characters.
constexpr int32_t EVENTO_PREGUNTA_OBJETIVO = 81;

int32_t Parametro(const char* nombre)
{
    return g_ParGlobal != nullptr ? g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato(nombre), 0) : 0;
}

uint32_t Codigo(const char* t)
{
    return (uint32_t(uint8_t(t[0])) << 24) | (uint32_t(uint8_t(t[1])) << 16) | (uint32_t(uint8_t(t[2])) << 8) |
           uint32_t(uint8_t(t[3]));
}

}  // namespace

Compor* CreaComporPatrullero() { return new (std::nothrow) ComporPatrullero; }

ComporPatrullero::ComporPatrullero() { Reinicia(); }

ComporPatrullero::~ComporPatrullero()
{
    if (inicializado) Libera();
    LiberaPartes();
    visitantes.Vacia();
    generador.Libera();
    DestruyeBase();
}

void ComporPatrullero::Reinicia()
{
    pegado = acosado = emisor38 = fuenteImpacto = nullptr;
    objetoCogido.Enlaza(nullptr);
    agresor = ReferenciaObjetivo{};
    estado = PATRULLERO_NADA;
    flags = 0;
    reservado1 = reservado2 = reservado3 = 0;
    subestadoRecuperacion = 7;
    cuentaRecuperacion = 0;
    subestadoAtado = flagsAtado = cuentaAtado = subestadoPuesto = 0;
    listasGuardadas = 0;
    tiempoAtontado = tiempoAtontadoFacil = tiempoEmpujado = 0;
    despertado = empujado = 0;
    visitantes.Vacia();
    posDesnudo = PosMundo{};
    numVisitantes = 0;
    readmision = 1;
    parpadeo = 0;
    duracionDisolver = cuentaDisolver = -1;
    disparadorEstado = disparadorDato = 0;
}

void ComporPatrullero::LiberaPartes()
{
    if (dueno != nullptr && dueno->GetDatosTipo() == GetPalabrasPublicas()) dueno->SetTipoCompor(0, nullptr);
    conoVision.reset();
    reproductor.reset();
    gestorMovimiento.reset();
    gestorMuerte.reset();
    disparador.reset();
}

uint8_t ComporPatrullero::Libera()
{
    // The parts stay until the behaviour goes: a released soldier keeps its owner's links.
    return Compor::Libera();
}

int32_t ComporPatrullero::Inicializa(const NodoDatos* nodo)
{
    Reinicia();
    Libera();
    LiberaPartes();
    Compor::Inicializa(nodo);
    int32_t error = 0;
    auto hijo = [&](const char* clave) { return nodo != nullptr ? nodo->GetHijo(clave) : nullptr; };
    conoVision.reset(new (std::nothrow) ConoVision);
    error = conoVision ? conoVision->Inicializa(hijo("VIGILADOR")) : 1;
    if (error == 0) {
        // Without the global parameter of corpses the death manager answers 1, yet it is
        // configured and wants corpses: that is no failure of the soldier.
        gestorMuerte.reset(new (std::nothrow) GestorMuerte);
        if (gestorMuerte) gestorMuerte->Inicializa(hijo("MUERTE"), 1);
        error = gestorMuerte ? 0 : 1;
    }
    if (error == 0) {
        disparador.reset(new (std::nothrow) Disparador);
        error = disparador ? disparador->Inicializa(hijo("DISPARADOR")) : 1;
    }
    if (error == 0) {
        reproductor.reset(new (std::nothrow) ReproductorAnimacion);
        error = reproductor ? reproductor->Inicializa() : 1;
    }
    if (error == 0) {
        gestorMovimiento.reset(new (std::nothrow) GestorMovimiento);
        error = gestorMovimiento ? gestorMovimiento->Inicializa(hijo("GESTOR_MOVIMIENTO")) : 1;
    }
    if (error == 0) indicador.Inicializa();
    // Whatever the result: the global times, ready for orders, the first tick's set-up pending,
    // the generator seeded.
    tiempoAtontado = Parametro("TIEMPO_ATONTADO");
    tiempoAtontadoFacil = Parametro("TIEMPO_ATONTADO_FACIL");
    tiempoEmpujado = Parametro("TIEMPO_EMPUJADO");
    estado = PATRULLERO_LISTO;
    flags |= PATRULLERO_PRIMER_TICK;
    generador.Siembra(SEMILLA_PATRULLERO);
    inicializado = error == 0 ? 1 : 0;
    return error;
}

int32_t ComporPatrullero::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    // Without its side's life multiplier the death manager answers 1 and counts 1: the soldier
    // is bound all the same.
    if (gestorMuerte) gestorMuerte->SetDueno(dueno);
    if (gestorMovimiento && gestorMovimiento->SetBicho(dueno) != 0) return 1;
    if (reproductor && reproductor->SetDueno(dueno) != 0) return 1;
    if (conoVision && conoVision->SetDueno(dueno) != 0) return 1;
    if (conoVision) conoVision->SetGestorMovimiento(gestorMovimiento.get());
    if (gestorMuerte) gestorMuerte->SetGestorMovimiento(gestorMovimiento.get());
    indicador.SetBicho(dueno);
    if (gestorMovimiento) gestorMovimiento->SetArmas(disparador.get());
    PrecargaSonido(Codigo(aleman ? "ALAR" : "JPAL"));
    return 0;
}

void ComporPatrullero::QuitaDueno()
{
    if (reproductor) reproductor->QuitaDueno();
    if (conoVision) {
        conoVision->QuitaGestorMovimiento();
        conoVision->QuitaDueno();
    }
    if (gestorMuerte) gestorMuerte->QuitaGestorMovimiento();
    if (gestorMovimiento) gestorMovimiento->Finaliza();
    if (disparador) disparador->QuitaDueno();
    if (gestorMuerte) gestorMuerte->QuitaDueno();
    indicador.SetBicho(nullptr);
    if (dueno != nullptr && dueno->GetDatosTipo() == GetPalabrasPublicas()) dueno->SetTipoCompor(0, nullptr);
    dueno = nullptr;
}

void ComporPatrullero::PublicaTipo()
{
    if (disparador) disparador->ReanudaTrasCarga();
}

bool ComporPatrullero::GetNombreArma(char* nombre)
{
    if (nombre == nullptr) return false;
    nombre[0] = '\0';
    if (disparador) disparador->GetNombreModeloArma(nombre, TAM_NOMBRE_ARMA);
    return true;
}

int32_t ComporPatrullero::SetPatrulla(EntePatrulla* nuevaPatrulla)
{
    patrulla = nuevaPatrulla;
    // A soldier bound again after a load finds its uniform's nationality and look-out again.
    FijaNacionalidad();
    return 0;
}

void ComporPatrullero::FijaNacionalidad()
{
    aleman = 1;
    japones = 0;
    modoVigia = EntePatrulla::VIGIA_NO;
    rango = 0;
    AtributosAnimacion atributos;
    if (patrulla == nullptr || dueno == nullptr || !BuscaUniforme(patrulla->GetAnimacion(dueno), atributos)) return;
    aleman = atributos.japones ? 0 : 1;
    japones = atributos.japones;
    rango = atributos.rango;
    if (atributos.ss)
        modoVigia = EntePatrulla::VIGIA_TODOS;
    else if (atributos.rango == 3)
        modoVigia = EntePatrulla::VIGIA_MARCADOS;
}

int32_t ComporPatrullero::CreaEquipo(EntePatrulla* nuevaPatrulla)
{
    patrulla = nuevaPatrulla;
    if (dueno == nullptr) return 1;
    const char* animacion = patrulla != nullptr ? patrulla->GetAnimacion(dueno) : "";
    // The uniform item of the animation set, unless uniforms are virtual or one is carried.
    int32_t error = 0;
    char macro[TAM_NOMBRE_ENTIDAD];
    const bool quiereUniforme = !(g_ParGlobal != nullptr && g_ParGlobal->uniformeVirtual) &&
                                !dueno->TieneObjetoDeTipo(OBJ_TRAJE) &&
                                GetNombreUniforme(macro, sizeof macro, animacion);
    int32_t claseUniforme = 0;
    if (DaUniformeSoldado(dueno, animacion, claseUniforme) == nullptr && quiereUniforme) error = 1;
    // Nationality and look-out from the uniform table.
    FijaNacionalidad();
    // The help tip: the sergeant's and the soldiers'.
    const bool sargento = patrulla != nullptr && patrulla->IndiceDe(dueno) == 0;
    dueno->SetTextoAyuda(Codigo(sargento ? "JEPA" : "PATU"));
    if (error != 0) return error;
    // The weapons of the set, and the shooter bound to them.
    bool sinArma = false;
    const int32_t armaVirtual = DaArmasSoldado(dueno, animacion, sinArma);
    if (disparador) disparador->SetDueno(dueno, animacion, armaVirtual);
    return 0;
}

// ---- Orders and the watcher -------------------------------------------------------------------

void ComporPatrullero::OrdenVision(int32_t modo)
{
    if (!conoVision) return;
    PosicionObjetivo posicionOrden{{orden.GetPosicion().x, orden.GetPosicion().y, orden.GetPosicion().z},
                                   orden.GetPosicion().poligono};
    switch (modo) {
    case 1:
    case 6: conoVision->Barre(); break;
    case 2:
        if (gestorMovimiento) gestorMovimiento->Cancela();
        conoVision->SigueReferencia(orden.GetObjetivo(), 146);
        break;
    case 3: conoVision->SigueObjetivo(posicionOrden, 73); break;
    case 4:
        if (patrulla != nullptr) {
            const PosMundo& p = patrulla->posCadaver;
            conoVision->SigueObjetivo({{p.x, p.y, p.z}, p.poligono}, 73);
        }
        break;
    case 5: conoVision->Detiene(); break;
    case 7: conoVision->ActivaSentidoVista(); break;
    case 8: conoVision->VuelveAReposo(); break;
    case 9: conoVision->IniciaBarridoAmplio(2); break;
    case 10: conoVision->PonEstadoFijo(); break;
    case 11: conoVision->SigueReferencia(orden.GetObjetivo(), 290); break;
    default: break;
    }
}

bool ComporPatrullero::IsObjetivoActual(const ReferenciaObjetivo& referencia) const
{
    return conoVision && conoVision->IsObjetivoActual(referencia);
}

bool ComporPatrullero::IsObjetivoValido() const
{
    if (!OrdenSoldado::IsTipoObjetivo(orden.GetTipo())) return false;
    const Bicho* b = orden.GetObjetivo().GetBicho();
    if (b == nullptr || b->IsEstado(PALABRA_FLAGS_ESTADO, FUERA_DE_COMBATE)) return false;
    return !b->IsEstado(PALABRA_CATEGORIAS, 0x20u | 0x1000u);
}

Bicho* ComporPatrullero::GetBichoObjetivo() const
{
    const ReferenciaObjetivo& r = orden.GetObjetivo();
    if (Bicho* b = r.GetBicho()) return b;
    return r.GetDummy() != nullptr ? r.GetDummy()->dueno : nullptr;
}

Bicho* ComporPatrullero::GetBichoDestino() const
{
    return orden.GetTipo() == ORDEN_PASAR && !(flags & PATRULLERO_ORDEN_TERMINADA) ? orden.GetObjeto() : nullptr;
}

// ---- Tick and events --------------------------------------------------------------------------

void ComporPatrullero::Actualiza()
{
    // 1. The shooter's status words, which the owner publishes as its kind data.
    disparadorDato = disparador && disparador->hayArmaEnMano ? uint32_t(disparador->tipoArmaEnMano) : 0;
    disparadorEstado = 1u | (disparadorDato != 0 ? 2u : 0u);
    if (dueno == nullptr) return;
    // 2. The first tick's set-up.
    if (flags & PATRULLERO_PRIMER_TICK) {
        dueno->PonEstado(PALABRA_CATEGORIAS, CATEGORIA_PATRULLERO);
        if (conoVision) conoVision->ActivaSentidoVista();
        if (Vista* vista = dueno->GetVista()) vista->mascaraObjetivos |= CATEGORIAS_VISTA_PATRULLERO;
        if (disparador) disparador->PonModoRafaga3();
        flags &= ~PATRULLERO_PRIMER_TICK;
    }
    // 3. The parts.
    if (gestorMuerte) gestorMuerte->Actualiza();
    if (disparador) disparador->Actualiza();
    if (reproductor) reproductor->Actualiza();
    if (conoVision && !(flags & PATRULLERO_MOVIMIENTO_FORZADO)) conoVision->Actualiza();
    indicador.Actualiza();
    if (gestorMovimiento) gestorMovimiento->Actualiza();
    // 4. The target's track.
    if (OrdenSoldado::IsTipoObjetivo(orden.GetTipo())) SigueObjetivo();
    // 5. Who sent event 38 is forgotten each tick.
    emisor38 = nullptr;
    // 6. The patrol's state and what the soldier perceived.
    if (!IsEstadoPropio()) {
        flags &= ~(PATRULLERO_ORDEN_OBJETIVO | PATRULLERO_OBJETIVO_NUEVO);
        if (!dueno->IsEstado(PALABRA_FLAGS_ESTADO, FUERA_DE_COMBATE) && patrulla != nullptr) {
            const ModoMarcha m = patrulla->GetModoMarchaEstado();
            dueno->SetEstado(PALABRA_MASCARA_ACCION, m.mascaraAccion);
            dueno->PonEstado(PALABRA_FLAGS_ESTADO, m.flagsPoner);
            dueno->QuitaEstado(PALABRA_FLAGS_ESTADO, m.flagsQuitar);
            Vista* vista = dueno->GetVista();
            Oido* oido = dueno->GetOido();
            patrulla->PublicaVision(vista != nullptr ? &vista->GetBichosVistos() : nullptr,
                                    vista != nullptr ? &vista->GetDummiesVistos() : nullptr,
                                    oido != nullptr ? &oido->GetOidos() : nullptr);
        }
    }
    // 7. A pending hit waits for its reaction to end.
    if (flags & PATRULLERO_GOLPE_PENDIENTE) {
        PasoGolpe();
        return;
    }
    // 8. A forced move runs to its end; then the order starts again.
    if (flags & PATRULLERO_MOVIMIENTO_FORZADO) {
        if (dueno->IsEstado(PALABRA_FLAGS_ESTADO, FUERA_DE_COMBATE) || !gestorMovimiento) return;
        const int32_t e = gestorMovimiento->GetEstado();
        if (e != GM_CONSEGUIDO && e != GM_FALLIDO) return;
        if (e == GM_FALLIDO) flags |= PATRULLERO_ORDEN_FALLIDA;
        flags &= ~PATRULLERO_MOVIMIENTO_FORZADO;
        EjecutaOrden();
        return;
    }
    // 9. The step of the current order's state, until it is done.
    if ((flags & PATRULLERO_ORDEN_TERMINADA) && !IsEstadoPropio()) return;
    PasoEstado();
}

void ComporPatrullero::RecibeEvento(int32_t codigo, void* parametro)
{
    switch (codigo) {
    case EVENTO_PEGADO: pegado = static_cast<Bicho*>(parametro); return;
    case EVENTO_DESPEGADO: pegado = nullptr; return;
    case EVENTO_PREGUNTA_OBJETIVO: RespondeObjetivo(static_cast<RespuestaPregunta*>(parametro)); return;
    default: break;
    }
    // What happens to the soldier's own body (hit, stunned, pushed, tied...) it takes itself;
    // every other event goes on to the patrol, unless the soldier is on its own business.
    if (ReaccionaEvento(codigo, parametro)) return;
    if (codigo == EVENTO_AVISO_38) {
        // The target of a target order, of the player's side, is tracked from its own warning.
        Bicho* emisor = static_cast<Bicho*>(parametro);
        if (emisor != nullptr && OrdenSoldado::IsTipoObjetivo(orden.GetTipo()) && emisor->GetBandoActual() == 0 &&
            emisor == orden.GetObjetivo().GetBicho()) {
            emisor38 = emisor;
            SigueObjetivo();
        }
        if (emisor != nullptr && emisor == pegado) return;
    }
    if (IsEstadoPropio() || patrulla == nullptr) return;
    patrulla->RecibeEvento(codigo, parametro);
}
