#include "Juego/Personajes/AUApostarse.h"

#include <cmath>

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ListasVista.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadorArma.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The vision's words while watching, and for the bazooka.
constexpr uint32_t MODO_VISTA_VIGILANCIA = 0x10000019u;
constexpr uint32_t SEGUNDA_VISTA_VIGILANCIA = 0x80u;
constexpr uint32_t MODO_VISTA_BAZOOKA = 0x10000u;
// A creature that may not be shot: marked in its creature words, or dead.
constexpr uint32_t CRIATURA_NO_BLANCO = 0x8000000u | 0x80000u;
constexpr uint32_t CRIATURA2_NO_BLANCO = 0x2u;
constexpr uint32_t ENTIDAD_MUERTO = 0x1u;
// A character that watches in any posture (its descriptor word).
constexpr uint32_t CONTROL_VIGILA_EN_CUALQUIER_POSTURA = 0x100u;
// Capabilities of the status record.
constexpr int32_t CAPACIDAD_APOSTADO = 286;
constexpr int32_t CAPACIDAD_PUEDE_APOSTARSE = 334;

// The firing actions that keep the weapon drawn when they take over: their ids and the handler's
// weapon kinds.
constexpr struct {
    int32_t accion;
    int32_t arma;
} ACCIONES_DE_ARMA[] = {{3, CODIGO_ARMA_PISTOLA},      {42, 2},
                        {73, CODIGO_ARMA_RIFLE_CORTO}, {70, CODIGO_ARMA_METRALLETA},
                        {66, CODIGO_ARMA_ARPON},       {43, CODIGO_ARMA_BAZOOKA},
                        {81, CODIGO_ARMA_TIRACHINAS}};

ServiciosListasVista& V() { return GetServiciosListasVista(); }

bool IsBlancoValido(const Bicho* b)
{
    return b != nullptr && (b->GetEstado(PALABRA_CRIATURA) & CRIATURA_NO_BLANCO) == 0 &&
           (b->GetEstado(PALABRA_CRIATURA_2) & CRIATURA2_NO_BLANCO) == 0;
}

Vector3D PuntoDe(const PosMundo& p) { return {p.x, p.y, p.z}; }

PosMundo PosDe(const Bicho* b)
{
    const Vector3D& p = b->GetPosicion();
    return {p.x, p.y, p.z, b->GetPoligono()};
}

}  // namespace

AUApostarse::AUApostarse() = default;

AUApostarse::~AUApostarse() { Reinicia(); }

void AUApostarse::ReiniciaCampos()
{
    estado = APOSTADO_INACTIVO;
    objetivo = candidato = arma = nullptr;
    objetivoEnte = nullptr;
    puntoObjetivo = zonaVigilancia = PosMundo{};
    anguloVigilancia = 0;
    vigilarZona = 0;
}

void AUApostarse::Aborta()
{
    cono.reset();
    ReiniciaCampos();
    if (configurada) LimpiaEnlaces();
    configurada = 0;
}

int32_t AUApostarse::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    const int32_t r = AccionUsuario::Configura(nodo);
    cono = std::make_unique<ConoVision>();
    cono->Inicializa(nodo != nullptr ? nodo->GetHijo("VIGILADOR") : nullptr);
    return r;
}

int32_t AUApostarse::Engancha(Bicho* personaje, ComporUsuario* comporUsuario)
{
    int32_t r = AccionUsuario::Engancha(personaje, comporUsuario);
    if (r != 0) return r;
    if (cono != nullptr && cono->SetDueno(bicho) == 0) {
        r = cono->SetGestorMovimiento(compor->GetGestorMovimiento());
        if (r != 0) return r;
    }
    ApagaVision();
    return 0;
}

int32_t AUApostarse::Desengancha()
{
    if (cono != nullptr) {
        cono->QuitaDueno();
        cono->QuitaGestorMovimiento();
    }
    return AccionUsuario::Desengancha();
}

// ---- The weapon and the vision ------------------------------------------------------------------

ManejadorArma* AUApostarse::Manejador() const { return compor != nullptr ? compor->GetManejadorArma() : nullptr; }

Vista* AUApostarse::VistaPropia() const { return bicho != nullptr ? bicho->GetVista() : nullptr; }

void AUApostarse::ApagaVision()
{
    if (Vista* v = VistaPropia()) {
        V().ApagaVista(v);
        V().VaciaListasVista(v);
    }
}

void AUApostarse::PonBitsVigilancia()
{
    if (Vista* v = VistaPropia()) V().PonModoVista(v, MODO_VISTA_VIGILANCIA, SEGUNDA_VISTA_VIGILANCIA, true);
}

bool AUApostarse::IsArmaFuera() const
{
    const ManejadorArma* m = Manejador();
    return m != nullptr && m->IsDesenfundada();
}

void AUApostarse::Desenfunda()
{
    if (ManejadorArma* m = Manejador()) m->Desenfunda();
}

void AUApostarse::Enfunda()
{
    if (ManejadorArma* m = Manejador()) m->PideEnfundar();
}

bool AUApostarse::Prepara()
{
    ManejadorArma* m = Manejador();
    const int32_t fisico = bicho->GetEstadoFisico();
    if (m == nullptr || (fisico != FST_ANDANDO && fisico != FST_AGACHADO && fisico != FST_TUMBADO)) return false;
    const bool elegida = m->AplicaArmaPedida() == 0 || m->SeleccionaMejorArma() == 0;
    const int32_t tipoArma = m->GetArmaPedida();
    if (Vista* v = VistaPropia()) {
        if (elegida && tipoArma == CODIGO_ARMA_BAZOOKA) {
            V().PonModoVista(v, MODO_VISTA_BAZOOKA, 0, false);
        } else {
            V().PonModoVista(v, MODO_VISTA_VIGILANCIA, SEGUNDA_VISTA_VIGILANCIA, false);
        }
    }
    if (!elegida) return false;
    if (Vista* v = VistaPropia()) {
        V().EnciendeVista(v, true);
    }
    if (g_Mundo != nullptr) g_Mundo->MarcaBicho(bicho);
    m->AplicaArmaPedidaApostado();
    compor->SetEnAccion(true);
    bicho->PonEstado(PALABRA_ENTIDAD, ESTADO_APOSTADO);
    if (ObjetosPortados* portados = bicho->GetObjetosPortados()) {
        Bicho* nueva = portados->BuscaArmaMunicionInfinita(tipoArma, nullptr);
        if (nueva == nullptr) nueva = portados->BuscaArmaMunicionLimitada(tipoArma, nullptr);
        if (arma != nullptr && arma != nueva) portados->MarcaEntrada(arma, false);
        arma = nueva;
        if (arma != nullptr) portados->MarcaEntrada(arma, true);
    }
    return true;
}

void AUApostarse::GuardaArma()
{
    if (arma != nullptr && bicho->GetObjetosPortados() != nullptr)
        bicho->GetObjetosPortados()->MarcaEntrada(arma, false);
    arma = nullptr;
    if (ManejadorArma* m = Manejador()) m->QuitaArma();
    compor->ParaAnimacion();
    estado = APOSTADO_INACTIVO;
    bicho->QuitaEstado(PALABRA_ENTIDAD, ESTADO_APOSTADO);
}

// ---- Orders -------------------------------------------------------------------------------------

void AUApostarse::Refusa()
{
    RechazaOrden(bicho, VOZ_RECHAZO);
    Finaliza(FIN_PROPIO);
}

void AUApostarse::Apertura()
{
    if (cono != nullptr) cono->Detiene();
    anguloVigilancia = bicho->GetAngulo();
    bicho->SetMotorEvitaBichos(0);
}

static int32_t PosturaDe(const Bicho* b)
{
    const EstadoLogico* e = b->GetEstadoLogico();
    return e != nullptr ? e->GetEstado() : EL_NORMAL;
}

void AUApostarse::VigilaDePie()
{
    if (!Prepara()) {
        Refusa();
    } else if (PosturaDe(bicho) != EL_NORMAL) {
        compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
        estado = APOSTADO_CAMBIANDO_POSTURA;
    } else if (estado != APOSTADO_ENFUNDANDO_PARA_ACABAR && IsArmaFuera()) {
        estado = APOSTADO_VIGILANDO;
    } else {
        Desenfunda();
        estado = APOSTADO_DESENFUNDANDO;
    }
}

void AUApostarse::VigilaAgachado()
{
    if (!Prepara()) {
        Refusa();
    } else if (PosturaDe(bicho) == EL_AGACHADO) {
        if (!IsArmaFuera()) Desenfunda();
        estado = APOSTADO_VIGILANDO;
    } else if (estado == APOSTADO_VIGILANDO && IsArmaFuera()) {
        Enfunda();
        estado = APOSTADO_ENFUNDADO_PARA_POSTURA;
    } else {
        compor->CambiaEstadoLogico(EL_AGACHADO, nullptr);
        estado = APOSTADO_CAMBIANDO_POSTURA;
    }
}

void AUApostarse::VigilaComoEste()
{
    if ((bicho->GetEstado(PALABRA_CONTROL) & CONTROL_VIGILA_EN_CUALQUIER_POSTURA) == 0) {
        const int32_t postura = PosturaDe(bicho);
        if (postura == EL_NORMAL) {
            VigilaDePie();
        } else if (postura == EL_AGACHADO) {
            VigilaAgachado();
        }
        return;
    }
    if (!Prepara()) {
        Refusa();
        return;
    }
    if (!IsArmaFuera()) Desenfunda();
    estado = APOSTADO_VIGILANDO;
}

void AUApostarse::GiraAZona(const PosMundo& zona)
{
    if (cono != nullptr) cono->Detiene();
    const Vector3D& p = bicho->GetPosicion();
    anguloVigilancia = AnguloBinarioDe(zona.x - p.x, zona.y - p.y);
    compor->EncararPunto(PuntoDe(zona));
    estado = APOSTADO_GIRANDO_A_ZONA;
}

bool AUApostarse::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    switch (orden->tipo) {
    case V_SET_AP_DEPIE:
    case V_SET_AP_TUMBADO:
    case V_VIGILA_ZONA:
    case V_VIGILA_COMO_ESTES:
    case V_VIGILA_EN_VENTANA:
    case V_DESAPOSTATE:
    case V_DEJA_DE_IR: break;
    default: return false;
    }
    if (bicho == nullptr || compor == nullptr) return true;
    vigilarZona = 0;
    switch (orden->tipo) {
    case V_SET_AP_DEPIE:
        Apertura();
        VigilaDePie();
        break;
    case V_SET_AP_TUMBADO:
        Apertura();
        VigilaAgachado();
        break;
    case V_VIGILA_COMO_ESTES:
        Apertura();
        VigilaComoEste();
        break;
    case V_VIGILA_EN_VENTANA:
        Apertura();
        if (!Prepara()) {
            Refusa();
            break;
        }
        if (!IsArmaFuera()) Desenfunda();
        estado = APOSTADO_VIGILANDO;
        break;
    case V_VIGILA_ZONA: {
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        if (p == nullptr) break;
        const PosMundo zona = p->pos;
        if (!IsActiva()) Prepara();
        if (estado != APOSTADO_ENFUNDANDO_PARA_ACABAR && IsArmaFuera()) {
            GiraAZona(zona);
            break;
        }
        Apertura();
        VigilaComoEste();
        vigilarZona = 1;
        zonaVigilancia = zona;
        break;
    }
    case V_DESAPOSTATE:
    case V_DEJA_DE_IR: Finaliza(FIN_PROPIO); break;
    default: break;
    }
    return true;
}

bool AUApostarse::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo != EVENTO_CANDIDATO) return AccionUsuario::ProcesaMensaje(codigo, datos);
    Bicho* c = static_cast<Bicho*>(datos);
    if (c == nullptr || bicho == nullptr) return true;
    const float d = DistanciaCuad(c->GetPosicion());
    if (d < DISTANCIA_CANDIDATO_CUAD && (candidato == nullptr || d < DistanciaCuad(candidato->GetPosicion())))
        candidato = c;
    return true;
}

// ---- The tick -----------------------------------------------------------------------------------

float AUApostarse::DistanciaCuad(const Vector3D& punto) const
{
    const Vector3D& p = bicho->GetPosicion();
    const float dx = punto.x - p.x;
    const float dy = punto.y - p.y;
    const float dz = punto.z - p.z;
    return dx * dx + dy * dy + dz * dz;
}

void AUApostarse::EligeObjetivo(int32_t tipoArma)
{
    Vista* v = VistaPropia();
    objetivo = nullptr;
    objetivoEnte = nullptr;
    float mejor = 0.0f;
    const int32_t n1 = v != nullptr ? V().GetNumEntradasVista(v, 1) : 0;
    for (int32_t i = 0; i < n1; ++i) {
        EntradaVista e;
        if (!V().GetEntradaVista(v, 1, i, e) || e.bicho == nullptr) continue;
        if (tipoArma != CODIGO_ARMA_BAZOOKA &&
            (!IsBlancoValido(e.bicho) || (e.bicho->GetEstado(PALABRA_ENTIDAD) & ENTIDAD_MUERTO) != 0))
            continue;
        const float d = DistanciaCuad(PuntoDe(e.posicion));
        if (objetivo == nullptr || d < mejor) {
            objetivo = e.bicho;
            puntoObjetivo = e.posicion;
            mejor = d;
        }
    }
    if (tipoArma == CODIGO_ARMA_BAZOOKA) return;
    // The dummies seen: one is the target only when nearer than any creature chosen, so the point
    // aimed at is always that of the nearest choice.
    const int32_t n2 = v != nullptr ? V().GetNumEntradasVista(v, 2) : 0;
    for (int32_t i = 0; i < n2; ++i) {
        EntradaVista e;
        if (!V().GetEntradaVista(v, 2, i, e) || e.dummy == nullptr || !IsBlancoValido(e.dummy->dueno)) continue;
        const float d = DistanciaCuad(PuntoDe(e.posicion));
        if ((objetivo == nullptr && objetivoEnte == nullptr) || d < mejor) {
            objetivoEnte = e.dummy;
            puntoObjetivo = e.posicion;
            mejor = d;
        }
    }
    if (candidato != nullptr) {
        const float d = DistanciaCuad(candidato->GetPosicion());
        if ((objetivo == nullptr && objetivoEnte == nullptr) || d < mejor) {
            objetivo = candidato;
            puntoObjetivo = PosDe(candidato);
        }
        candidato = nullptr;
    }
}

void AUApostarse::PasoVigilancia()
{
    ManejadorArma* m = Manejador();
    if (cono != nullptr) cono->Actualiza();
    if (m == nullptr) return;
    EligeObjetivo(m->GetArmaEnMano());
    if (!m->IsConMunicion()) {
        Enfunda();
        estado = APOSTADO_CAMBIANDO_ARMA;
        return;
    }
    const bool libre = m->GetFase() != FASE_ARMA_EN_CURSO && m->IsDesenfundada();
    if (objetivo != nullptr || objetivoEnte != nullptr) {
        if (PuntoEnAnguloDeBicho(bicho, PuntoDe(puntoObjetivo), LIMITE_DISPARO)) {
            if (!libre) return;
            if (objetivo != nullptr) {
                m->DisparaABicho(objetivo);
            } else {
                m->DisparaADummy(objetivoEnte);
            }
        } else if (cono != nullptr) {
            cono->MiraAPosicion({PuntoDe(puntoObjetivo), puntoObjetivo.poligono}, SOLICITUD_MIRADA);
        }
        return;
    }
    if (DiferenciaAngulo(bicho->GetAngulo(), anguloVigilancia) > LIMITE_DISPARO)
        compor->EncararAngulo(anguloVigilancia);
}

void AUApostarse::Paso()
{
    if (bicho == nullptr || compor == nullptr) return;
    const bool enCurso = compor->GetEstadoMovimiento() == GM_EN_CURSO;
    switch (estado) {
    case APOSTADO_GIRANDO_A_ZONA:
        if (!enCurso) estado = APOSTADO_VIGILANDO;
        break;
    case APOSTADO_CAMBIANDO_POSTURA:
        if (enCurso) break;
        if (!IsArmaFuera()) Desenfunda();
        estado = APOSTADO_VIGILANDO;
        break;
    case APOSTADO_VIGILANDO: PasoVigilancia(); break;
    case APOSTADO_ENFUNDANDO_PARA_ACABAR:
        if (!IsArmaFuera()) Finaliza(FIN_PROPIO);
        break;
    case APOSTADO_DESENFUNDANDO:
        if (!IsArmaFuera()) break;
        if (vigilarZona) {
            GiraAZona(zonaVigilancia);
        } else {
            estado = APOSTADO_VIGILANDO;
        }
        break;
    case APOSTADO_CAMBIANDO_ARMA: {
        if (IsArmaFuera()) break;
        ManejadorArma* m = Manejador();
        if (m == nullptr || m->SeleccionaMejorArma() != 0) {
            Finaliza(FIN_PROPIO);
            break;
        }
        m->AplicaArmaPedidaApostado();
        Desenfunda();
        estado = APOSTADO_VIGILANDO;
        break;
    }
    case APOSTADO_ESPERANDO_MANEJADOR:
        Enfunda();
        estado = APOSTADO_ENFUNDANDO_PARA_ACABAR;
        break;
    case APOSTADO_ENFUNDADO_PARA_POSTURA:
        if (IsArmaFuera()) break;
        compor->CambiaEstadoLogico(PosturaDe(bicho) == EL_NORMAL ? EL_AGACHADO : EL_NORMAL, nullptr);
        estado = APOSTADO_TRAS_POSTURA;
        break;
    case APOSTADO_TRAS_POSTURA:
        if (enCurso) break;
        if (!Prepara()) {
            Finaliza(FIN_PROPIO);
            break;
        }
        if (!IsArmaFuera()) Desenfunda();
        estado = APOSTADO_VIGILANDO;
        break;
    default: break;
    }
}

// ---- The end ------------------------------------------------------------------------------------

void AUApostarse::Finaliza(int32_t motivo)
{
    if (bicho == nullptr || compor == nullptr) {
        estado = APOSTADO_INACTIVO;
        return;
    }
    ManejadorArma* m = Manejador();
    const int32_t tipoArma = m != nullptr ? m->GetArmaEnMano() : CODIGO_ARMA_NINGUNA;
    for (const auto& a : ACCIONES_DE_ARMA) {
        if (a.accion == compor->ultimaAccion && a.arma == tipoArma) {
            // The firing action of the same weapon takes over with the weapon drawn.
            estado = APOSTADO_INACTIVO;
            bicho->QuitaEstado(PALABRA_ENTIDAD, ESTADO_APOSTADO);
            objetivo = nullptr;
            objetivoEnte = nullptr;
            ApagaVision();
            return;
        }
    }
    if (motivo == FIN_ORDEN_CORRIENDO || estado == APOSTADO_ENFUNDANDO_PARA_ACABAR) {
        GuardaArma();
    } else if (IsArmaFuera()) {
        Enfunda();
        estado = APOSTADO_ENFUNDANDO_PARA_ACABAR;
    } else if (m != nullptr && m->GetFase() == FASE_ARMA_EN_CURSO) {
        estado = APOSTADO_ESPERANDO_MANEJADOR;
    } else {
        GuardaArma();
    }
    ApagaVision();
    compor->SetEnAccion(false);
    bicho->SetMotorEvitaBichos(1);
    objetivo = nullptr;
    objetivoEnte = nullptr;
    vigilarZona = 0;
}

// ---- Every tick, the status record and the save -------------------------------------------------

void AUApostarse::AlGrabarMundo()
{
    if (cono != nullptr && compor != nullptr) cono->SetGestorMovimiento(compor->GetGestorMovimiento());
    PonBitsVigilancia();
}

void AUApostarse::AlEntrarEnMundo() { PonBitsVigilancia(); }

int32_t AUApostarse::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr) return r;
    if (IsActiva()) parametros->PonCapacidad(CAPACIDAD_APOSTADO);
    parametros->PonCapacidad(CAPACIDAD_PUEDE_APOSTARSE);
    return r;
}

int32_t AUApostarse::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    auto falla = [&]() {
        Aborta();
        return 1;
    };
    Vector3D punto = PuntoDe(puntoObjetivo);
    Vector3D zona = PuntoDe(zonaVigilancia);
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaBicho(direccion, &objetivo, flujo) != 0 ||
        GrabaCargaPunteroDummy(direccion, &objetivoEnte, flujo) != 0 ||
        GrabaCargaBicho(direccion, &candidato, flujo) != 0 || GrabaCargaBicho(direccion, &arma, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &punto, &puntoObjetivo.poligono, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &zona, &zonaVigilancia.poligono, flujo) != 0 ||
        GrabaCargaValor(direccion, &vigilarZona, flujo) != 0 ||
        GrabaCargaValor(direccion, &anguloVigilancia, flujo) != 0)
        return falla();
    puntoObjetivo.x = punto.x, puntoObjetivo.y = punto.y, puntoObjetivo.z = punto.z;
    zonaVigilancia.x = zona.x, zonaVigilancia.y = zona.y, zonaVigilancia.z = zona.z;
    if (estado < APOSTADO_GIRANDO_A_ZONA || estado > APOSTADO_TRAS_POSTURA) return falla();
    int32_t conCono = cono != nullptr ? 1 : 0;
    if (GrabaCargaValor(direccion, &conCono, flujo) != 0 || conCono < 0 || conCono > 1) return falla();
    if (direccion == CARGA) cono = conCono != 0 ? std::make_unique<ConoVision>() : nullptr;
    if (cono != nullptr && cono->GrabaCargaParteCompor(direccion, flujo) != 0) return falla();
    return 0;
}
