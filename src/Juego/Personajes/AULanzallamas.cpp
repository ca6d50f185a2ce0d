#include "Juego/Personajes/AULanzallamas.h"

#include <cstdio>
#include <cstring>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/EntidadReferenciable.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"
#include "data/NodosTexto.h"

namespace {

constexpr uint32_t SONIDO_LLAMA = CodigoCuatro("LLA1");
constexpr uint32_t SONIDO_FIN_LLAMA = CodigoCuatro("LLA2");
constexpr float VOLUMEN_LLAMA = 0.75f;
constexpr int32_t COMBUSTIBLE_POR_DEFECTO = 100;
constexpr float ANCHO_POR_DEFECTO = 60.0f;
constexpr float LARGO_POR_DEFECTO = 150.0f;
constexpr float ALTO_POR_DEFECTO = 60.0f;

// Animations by step: at a window, on the ground, otherwise.
constexpr int32_t ANIMACIONES[4][3] = {
    {ANIM_VENTANA_DESENF_LANZALL, ANIM_DESENF_LANZALL_EN_TIERRA, ANIM_DESENFUNDAR_LANZALLAMAS},
    {ANIM_VENTANA_DISP_LANZALL, ANIM_DISP_LANZALL_EN_TIERRA, ANIM_DISPARAR_LANZALLAMAS},
    {ANIM_VENTANA_DESENF_LANZALL_F, ANIM_DESENF_LANZALL_EN_TIERRA_F, ANIM_DESENFUNDAR_LANZALLAMAS_F},
    {ANIM_VENTANA_ENF_LANZALL, ANIM_ENF_LANZALL_EN_TIERRA, ANIM_ENFUNDAR_LANZALLAMAS},
};

}  // namespace

AULanzallamas::~AULanzallamas() { ReiniciaCampos(); }

void AULanzallamas::ReiniciaCampos()
{
    estado = LLAMAS_INACTIVA;
    lanzallamas = llama = nullptr;
    enfundarPendiente = dispararAlDesenfundar = disparando = 0;
    sonido = -1;
    cuenta = 0;
}

void AULanzallamas::Aborta()
{
    if (IsConfigurada()) ReiniciaCampos();
    AccionUsuario::Aborta();
}

int32_t AULanzallamas::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    return AccionUsuario::Configura(nodo);
}

// ---- The flame's data --------------------------------------------------------------------------------

void AULanzallamas::NombreLlama(char* nombre, const char* dueno)
{
    std::snprintf(nombre, TAM_NOMBRE_ENTIDAD, "%.*s_L", MAX_NOMBRE_DUENO_LLAMA, dueno != nullptr ? dueno : "");
}

const NodoDatos* AULanzallamas::NodoLlama(ReservaNodosTexto& r, const char* dueno, float ancho, float largo, float alto)
{
    char nombre[TAM_NOMBRE_ENTIDAD];
    NombreLlama(nombre, dueno);
    const float w = ancho * 0.5f;

    NodoDatos* origen[3] = {r.CreaNumero(0.0f), r.CreaNumero(0.0f), r.CreaNumero(0.0f)};
    const NodoBloque::Miembro pos[] = {r.CreaMiembro("XYZ", r.CreaLista(origen, 3)),
                                       r.CreaMiembro("ESC", r.CreaTexto("EXTERIOR"))};
    const float esquinas[4][2] = {{0.0f, -w}, {0.0f, w}, {largo, w}, {largo, -w}};
    NodoDatos* vertices[4];
    for (int32_t i = 0; i < 4; ++i) {
        NodoDatos* punto[2] = {r.CreaNumero(esquinas[i][0]), r.CreaNumero(esquinas[i][1])};
        vertices[i] = r.CreaLista(punto, 2);
    }
    const NodoBloque::Miembro poligono[] = {r.CreaMiembro("VERTICES", r.CreaLista(vertices, 4)),
                                            r.CreaMiembro("ALTURA", r.CreaNumero(alto))};
    NodoDatos* volumen[2] = {r.CreaTexto("Poligono"), r.CreaBloque(poligono, 2)};
    const NodoBloque::Miembro compor[] = {r.CreaMiembro("LANZALLAMAS_DUENO", r.CreaTexto(dueno))};
    NodoDatos* comportamiento[2] = {r.CreaTexto("ComporLlama"), r.CreaBloque(compor, 1)};
    const NodoBloque::Miembro raiz[] = {
        r.CreaMiembro("TOKEN", r.CreaTexto(nombre)),
        r.CreaMiembro("POS", r.CreaBloque(pos, 2)),
        r.CreaMiembro("VOLCOLISION", r.CreaLista(volumen, 2)),
        r.CreaMiembro("COMPORTAMIENTO", r.CreaLista(comportamiento, 2)),
    };
    return r.CreaBloque(raiz, 4);
}

ComporLanzallamas* AULanzallamas::Datos() const
{
    return lanzallamas != nullptr ? dynamic_cast<ComporLanzallamas*>(lanzallamas->GetCompor()) : nullptr;
}

void AULanzallamas::CreaLlama()
{
    const ComporLanzallamas* d = Datos();
    const float ancho = d != nullptr && d->anchoLlama > 0.0f ? d->anchoLlama : ANCHO_POR_DEFECTO;
    const float largo = d != nullptr && d->largoLlama > 0.0f ? d->largoLlama : LARGO_POR_DEFECTO;
    const float alto = d != nullptr && d->altoLlama > 0.0f ? d->altoLlama : ALTO_POR_DEFECTO;
    ReservaNodosTexto reserva;
    const NodoDatos* nodo = NodoLlama(reserva, bicho->GetNombre(), ancho, largo, alto);
    auto* nueva = new Bicho;
    // Only a world keeps the flame; without one there is nothing to burn.
    if (g_Mundo == nullptr || nueva->Lee(nodo) != 0) {
        delete nueva;
        return;
    }
    nueva->PreparaEnMundo();
    if (!g_Mundo->AnadeBicho(nueva)) {
        delete nueva;
        return;
    }
    llama = nueva;
}

// ---- Steps -----------------------------------------------------------------------------------------

void AULanzallamas::PonAnimacion(int32_t paso)
{
    int32_t situacion = 2;
    if (bicho->GetVentanaEnUso() != nullptr) {
        situacion = 0;
    } else if (const EstadoLogico* logico = bicho->GetEstadoLogico();
               logico != nullptr && (logico->GetEstado() == EL_AGACHADO || logico->GetEstado() == EL_TUMBADO)) {
        situacion = 1;
    }
    const int32_t animacion = ANIMACIONES[paso][situacion];
    compor->PonAnimacion(animacion);
    if (Dummy* d = bicho->GetDummy()) d->PonAnimacion(animacion);
}

void AULanzallamas::Desenfunda()
{
    if (estado != LLAMAS_INACTIVA) return;
    lanzallamas = bicho->BuscaObjetoDeTipo(TIPO_COMPOR_LANZALLAMAS);
    if (lanzallamas == nullptr) return;
    compor->SetEnAccion(true);
    SeleccionaObjetoDeTipo(bicho, TIPO_COMPOR_LANZALLAMAS, true);
    PonAnimacion(PASO_DESENFUNDAR);
    AceptaOrden(bicho, VOZ_EMPEZAR);
    estado = LLAMAS_DESENFUNDANDO;
}

void AULanzallamas::Dispara()
{
    compor->SetEnAccion(true);
    if (estado == LLAMAS_PARANDO) {
        // The flame keeps burning, without a new start.
        estado = LLAMAS_LISTA;
    } else if (estado == LLAMAS_INACTIVA) {
        Desenfunda();
        dispararAlDesenfundar = 1;
    } else if (lanzallamas != nullptr && disparando == 0) {
        EmpiezaAQuemar();
    }
}

void AULanzallamas::EmpiezaAQuemar()
{
    PonAnimacion(PASO_DISPARAR);
    ComporLanzallamas* d = Datos();
    if (d == nullptr || d->combustible <= 0) return;
    disparando = 1;
    if (llama == nullptr) CreaLlama();
    ColocaLlama();
    if (llama != nullptr) AnadeBichoListasMundoEnCurso(llama, LISTA_CHOC);
    sonido = ReproduceSonidoPosicional(SONIDO_LLAMA, bicho->GetPosicion(), bicho->GetEscenario(), VOLUMEN_LLAMA);
}

// At a window the flame leaves from the window dummy into the scene beyond; otherwise from the
// character.
void AULanzallamas::ColocaLlama()
{
    if (llama == nullptr) return;
    Dummy* d = bicho->GetDummy();
    if (bicho->GetVentanaEnUso() != nullptr && d != nullptr) {
        Vector3D punto;
        PoligonoMapa* suelo = nullptr;
        if (d->GetPosicion(punto, suelo)) {
            llama->Desplaza(punto, d->AnguloTotal(), GetEscenarioDePoligono(suelo), suelo, 1);
            return;
        }
    }
    llama->Desplaza(bicho->GetPosicion(), bicho->GetAngulo(), bicho->GetEscenario(), bicho->GetPoligono(), 1);
}

void AULanzallamas::Quema()
{
    ComporLanzallamas* d = Datos();
    if (d == nullptr || d->combustible < 1) {
        DejaDeQuemar();
        return;
    }
    ++cuenta;
    ColocaLlama();
    const ConsultasMision* mision = GetConsultasMision();
    if (mision != nullptr && mision->IsInvulnerable())
        d->combustible = d->capacidad > 0 ? d->capacidad : COMBUSTIBLE_POR_DEFECTO;
    else
        --d->combustible;
}

void AULanzallamas::SonidoParada()
{
    if (sonido != -1) ParaSonido(sonido);
    sonido = -1;
    ReproduceSonidoEnObjetoB(SONIDO_FIN_LLAMA, bicho->GetEscenario(), VOLUMEN_LLAMA, 0.0f);
}

void AULanzallamas::ApagaLlama()
{
    SonidoParada();
    if (llama != nullptr) QuitaBichoListasMundo(llama, LISTA_CHOC);
}

void AULanzallamas::DejaDeQuemar()
{
    compor->SetEnAccion(true);
    if (estado == LLAMAS_INACTIVA) Desenfunda();
    if (lanzallamas == nullptr || disparando == 0) return;
    ApagaLlama();
    PonAnimacion(PASO_PARAR);
    disparando = 0;
    estado = LLAMAS_LISTA;
}

void AULanzallamas::Enfunda()
{
    if (estado == LLAMAS_DESENFUNDANDO || estado == LLAMAS_PARANDO) {
        enfundarPendiente = 1;
        return;
    }
    if (estado != LLAMAS_LISTA && estado != LLAMAS_GIRANDO) return;
    PonAnimacion(PASO_ENFUNDAR);
    if (disparando != 0) ApagaLlama();
    disparando = 0;
    estado = LLAMAS_ENFUNDANDO;
}

void AULanzallamas::Apunta(const PosMundo& punto)
{
    compor->SetEnAccion(true);
    if (estado != LLAMAS_DESENFUNDANDO && estado != LLAMAS_LISTA && estado != LLAMAS_GIRANDO) return;
    const int32_t escena = GetEscenarioDePoligono(punto.poligono);
    if (escena != bicho->GetEscenario()) {
        const Dummy* d = bicho->GetDummy();
        if (d == nullptr || !d->IsInicializado() || d->GetEscenario() != escena) return;
    }
    compor->EncararPunto(Vector3D{punto.x, punto.y, punto.z});
    if (estado != LLAMAS_DESENFUNDANDO) estado = LLAMAS_GIRANDO;
}

// ---- Orders ----------------------------------------------------------------------------------------

bool AULanzallamas::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    switch (orden->tipo) {
    case V_DESENFUNDA_LANZALLAMAS:
    case V_DISPARA_LANZALLAMAS:
    case V_DISPARA_A_BICHO_RAW:
    case V_DISPARA_A_POSICION_RAW:
    case V_DEJA_DISPARAR_LANZALLAMAS:
    case V_ENFUNDA_LANZALLAMAS:
    case V_APUNTA_A_DIRECCION: break;
    default: return false;
    }
    if (bicho == nullptr || compor == nullptr) return true;
    switch (orden->tipo) {
    case V_DESENFUNDA_LANZALLAMAS: Desenfunda(); break;
    case V_DEJA_DISPARAR_LANZALLAMAS:
        if (disparando != 0)
            estado = LLAMAS_PARANDO;
        else
            dispararAlDesenfundar = 0;
        break;
    case V_ENFUNDA_LANZALLAMAS: Enfunda(); break;
    case V_APUNTA_A_DIRECCION:
        if (const ParametrosPunto* p = orden->Get<ParametrosPunto>()) Apunta(p->pos);
        break;
    default: Dispara(); break;
    }
    return true;
}

// ---- The tick --------------------------------------------------------------------------------------

void AULanzallamas::Paso()
{
    AccionUsuario::Paso();
    if (estado == LLAMAS_INACTIVA || bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case LLAMAS_DESENFUNDANDO:
        if (compor->GetEstadoAnimacion() != REPRODUCTOR_TERMINADO) break;
        if (enfundarPendiente != 0) {
            PonAnimacion(PASO_ENFUNDAR);
            estado = LLAMAS_ENFUNDANDO;
            enfundarPendiente = 0;
        } else {
            estado = LLAMAS_LISTA;
            if (dispararAlDesenfundar != 0) Dispara();
        }
        break;
    case LLAMAS_GIRANDO:
        if (compor->GetEstadoMovimiento() != GM_EN_CURSO) estado = LLAMAS_LISTA;
        break;
    case LLAMAS_ENFUNDANDO:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_TERMINADO) {
            Finaliza(FIN_PROPIO);
            return;
        }
        break;
    case LLAMAS_PARANDO:
        if (++cuenta > TICKS_QUEMA_MINIMA) {
            DejaDeQuemar();
            cuenta = 0;
            // A holster asked while the flame was stopping is carried out now that it is out.
            if (enfundarPendiente != 0) {
                enfundarPendiente = 0;
                Enfunda();
            }
        }
        break;
    default: break;
    }
    if (disparando != 0) Quema();
}

void AULanzallamas::Finaliza(int32_t motivo)
{
    if (bicho == nullptr || compor == nullptr) {
        ReiniciaCampos();
        return;
    }
    const bool reemplazada = motivo == FIN_ORDEN || motivo == FIN_ORDEN_CORRIENDO;
    if (reemplazada) {
        if (estado == LLAMAS_DESENFUNDANDO) {
            enfundarPendiente = 1;
            return;
        }
        if (estado != LLAMAS_ENFUNDANDO) {
            Enfunda();
            return;
        }
        if (compor->GetEstadoAnimacion() != REPRODUCTOR_TERMINADO) return;
    }
    SeleccionaObjetoDeTipo(bicho, TIPO_COMPOR_LANZALLAMAS, false);
    if (motivo != FIN_MUERTE) compor->ParaAnimacion();
    estado = LLAMAS_INACTIVA;
    enfundarPendiente = disparando = dispararAlDesenfundar = 0;
    compor->SetEnAccion(false);
    ApagaLlama();
}

int32_t AULanzallamas::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    if (Bicho* arma = bicho->BuscaObjetoDeTipo(TIPO_COMPOR_LANZALLAMAS)) {
        const auto* d = dynamic_cast<ComporLanzallamas*>(arma->GetCompor());
        if (d != nullptr && d->combustible > 0) parametros->accionesPosibles1 |= PUEDE_LANZALLAMAS;
    }
    if (estado != LLAMAS_INACTIVA) parametros->banderasEstado |= BANDERA_ACTIVA;
    if (estado == LLAMAS_DESENFUNDANDO) parametros->banderasEstado |= BANDERA_DESENFUNDANDO;
    if (estado == LLAMAS_ENFUNDANDO) parametros->banderasEstado |= BANDERA_ENFUNDANDO;
    parametros->lanzallamasDisparando = disparando;
    return r;
}

// ---- Saving ----------------------------------------------------------------------------------------

int32_t AULanzallamas::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    bool ok = GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaBicho(direccion, &lanzallamas, flujo) == 0 &&
              GrabaCargaBicho(direccion, &llama, flujo) == 0 &&
              GrabaCargaValor(direccion, &enfundarPendiente, flujo) == 0 &&
              GrabaCargaValor(direccion, &dispararAlDesenfundar, flujo) == 0 &&
              GrabaCargaValor(direccion, &disparando, flujo) == 0 && GrabaCargaValor(direccion, &sonido, flujo) == 0 &&
              GrabaCargaValor(direccion, &cuenta, flujo) == 0;
    if (direccion == GRABA) return ok ? 0 : 1;
    ok = ok && estado >= LLAMAS_INACTIVA && estado <= LLAMAS_PARANDO && enfundarPendiente <= 1 &&
         dispararAlDesenfundar <= 1 && disparando <= 1;
    if (!ok) {
        ReiniciaCampos();
        Aborta();
        return 1;
    }
    return 0;
}
