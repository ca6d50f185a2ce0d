#include "Juego/Armas/ComporDispositivos.h"

#include <cstring>
#include <new>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Armas/ComporExplosivos.h"
#include "Juego/Armas/ComporTrampas.h"
#include "Juego/Armas/EfectoAnim2D.h"
#include "Juego/Armas/Explosion.h"
#include "Juego/Armas/ExplosionesMundoEnCurso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/CreadoresCompor.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/LectoresPosicionMundo.h"
#include "Juego/Navegacion/Motor.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr uint32_t OBJETO_HOSTIL = 0x2;
constexpr uint32_t OBJETO_B_MINA_SUBMARINA = 0x20000;
constexpr int32_t DUMMY_OCULTO = 0x20;
constexpr int32_t EFECTO_EXPLOSION_MINA = 3;
constexpr float TAMANO_CABLE_MINA = 80.0f, TAMANO_LUZ = 10.0f;
constexpr int32_t OPCION_CABLE_MINA = 1, OPCION_LUZ = 5;
// The motor's movement states in which a move has ended.
constexpr int32_t MOVIMIENTO_LLEGADO = 2, MOVIMIENTO_BLOQUEADO = 3;
constexpr int32_t IMPACTO_EXPLOSION = 8;

const uint32_t SONIDO_EXPLOSION = EmpaquetaCodigo("EXB1");

bool IsMarca(uint8_t m) { return m <= 1; }

void BorraEfecto(EfectoAnim2D*& efecto)
{
    delete efecto;
    efecto = nullptr;
}

// A position node of "ESC" and "XYZ"; the floor is looked for only with a scenario named.
void LeePosicion(const NodoDatos* nodo, PosMundo& posicion)
{
    posicion = PosMundo{};
    if (nodo == nullptr) return;
    char escena[32] = {};
    nodo->GetCadena("ESC", escena, sizeof escena, "");
    float xyz[3] = {};
    nodo->GetVector3("XYZ", xyz, 0.0f, 0.0f, 0.0f);
    posicion.x = xyz[0];
    posicion.y = xyz[1];
    posicion.z = xyz[2];
    if (escena[0] != '\0' && LeePosicionMundo(nodo, posicion, true, false) != 0) posicion.poligono = nullptr;
}

int32_t GrabaCargaPosicion(int32_t d, PosMundo& p, FlujoGrabaCarga* f)
{
    Vector3D v{p.x, p.y, p.z};
    if (GrabaCargaPosMundo(d, &v, &p.poligono, f) != 0) return 1;
    p.x = v.x;
    p.y = v.y;
    p.z = v.z;
    return 0;
}

}  // namespace

Compor* CreaComporMinaSubmarina() { return new (std::nothrow) ComporMinaSubmarina; }
Compor* CreaComporDetonadorAlicates() { return new (std::nothrow) ComporDetonadorAlicates; }
Compor* CreaComporExplotable() { return new (std::nothrow) ComporExplotable; }

// ---- The sea mine --------------------------------------------------------------------------

ComporMinaSubmarina::~ComporMinaSubmarina()
{
    BorraEfecto(cableMina);
    DestruyeBase();
}

void ComporMinaSubmarina::LimpiaCampos()
{
    BorraEfecto(cableMina);
    registro = RegistroMinaSubmarina{};
    tocada = 0;
    desactivador = nullptr;
    eventoAlDesactivar = 0;
    posTrasDesactivar = PosMundo{};
    alejandose = 0;
}

uint8_t ComporMinaSubmarina::Libera()
{
    if (!inicializado) return 0;
    BorraEfecto(cableMina);
    return Compor::Libera();
}

int32_t ComporMinaSubmarina::Inicializa(const NodoDatos* nodo)
{
    Libera();
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    eventoAlDesactivar = LeeIdentificador(nodo, "EVENTO_AL_DESACTIVAR", 32);
    if (nodo != nullptr) LeePosicion(nodo->GetHijo("POSIRTRASDESACTIVAR"), posTrasDesactivar);
    return 0;
}

bool ComporMinaSubmarina::ColocaFlotador()
{
    Dummy* flotador = dueno != nullptr ? dueno->GetDummy() : nullptr;
    const ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
    const int32_t superficie = escenarios != nullptr ? escenarios->GetEscenarioSalidaBuceo(dueno->GetEscenario()) : -1;
    if (superficie < 0) return false;
    const GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(superficie);
    const Vector3D& p = dueno->GetPosicion();
    PoligonoMapa* suelo = g != nullptr ? g->GetPoligonoSueloEnPunto(p.x, p.y) : nullptr;
    if (flotador != nullptr && suelo != nullptr) {
        flotador->SetPosicion({p.x, p.y, suelo->GetAlturaEn(p.x, p.y), suelo}, dueno->GetAngulo());
        flotador->flags &= ~DUMMY_OCULTO;
    }
    return true;
}

int32_t ComporMinaSubmarina::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    PublicaTipo();
    dueno->PonEstado(PALABRA_COMPOR_1, OBJETO_HOSTIL);
    dueno->PonEstado(PALABRA_COMPOR_2, OBJETO_B_MINA_SUBMARINA);
    registro.seleccionable = 1;
    bool conSuperficie = true;
    if (!registro.flotadorVisible) {
        if (dueno->GetDummy() != nullptr) MuestraDummyMundo(dueno->GetDummy());
        conSuperficie = ColocaFlotador();
        if (conSuperficie) registro.flotadorVisible = 1;
    }
    dueno->SetVisible(1);
    return conSuperficie ? 0 : 1;
}

void ComporMinaSubmarina::QuitaDueno()
{
    if (dueno != nullptr) {
        dueno->SetTipoCompor(0, nullptr);
        dueno->QuitaEstado(PALABRA_COMPOR_1, OBJETO_HOSTIL);
        if (registro.seleccionable) QuitaBichoListasMundo(dueno, LISTA_SELE);
        if (registro.flotadorVisible && dueno->GetDummy() != nullptr) OcultaDummyMundo(dueno->GetDummy());
    }
    registro.seleccionable = 0;
    registro.flotadorVisible = 0;
    Compor::QuitaDueno();
}

void ComporMinaSubmarina::Desactiva()
{
    registro.desactivada = 1;
    if (eventoAlDesactivar != 0) LanzaEventoIntendencia(eventoAlDesactivar);
    if (posTrasDesactivar.poligono != nullptr) {
        dueno->SetAnimacionObjetoMundo("DESACTIVADA");
        if (Motor* motor = dueno->GetMotor()) motor->MueveA(&posTrasDesactivar, int32_t(VELOCIDAD_ALEJA));
        alejandose = 1;
    }
    BorraEfecto(cableMina);
    cableMina = CreaEfectoPosicion(dueno->GetEscenario(), dueno->GetPosicion(), dueno->GetPoligono(),
                                   dueno->GetAngulo(), TAMANO_CABLE_MINA, "CABLEMINA.AN2", OPCION_CABLE_MINA);
}

void ComporMinaSubmarina::Explota()
{
    Dummy* flotador = dueno->GetDummy();
    const Vector3D& aqui = dueno->GetPosicion();
    CreaExplosionMundo(aqui, dueno->GetPoligono(), EXPLOSION_MINA, dueno);
    CreaEfectosExplosionMundo(aqui, dueno->GetPoligono(), EFECTO_EXPLOSION_MINA);
    Vector3D arriba;
    PoligonoMapa* superficie = nullptr;
    if (flotador != nullptr && flotador->GetPosicion(arriba, superficie)) {
        CreaExplosionMundo(arriba, superficie, EXPLOSION_MINA, dueno);
        CreaEfectosExplosionMundo(arriba, superficie, EFECTO_EXPLOSION_MINA);
        ReproduceSonidoNombrado(SONIDO_EXPLOSION, arriba, flotador->GetEscenario(), dueno->GetNombre(), 1.0f);
    }
    dueno->SetVisible(0);
    if (flotador != nullptr) flotador->Desactiva();
    registro.explotada = 1;
    if (registro.seleccionable) {
        QuitaBichoListasMundo(dueno, LISTA_SELE);
        registro.seleccionable = 0;
    }
    if (registro.flotadorVisible) {
        if (flotador != nullptr) OcultaDummyMundo(flotador);
        registro.flotadorVisible = 0;
    }
    if (eventoAlDesactivar != 0) LanzaEventoIntendencia(eventoAlDesactivar);
}

void ComporMinaSubmarina::Actualiza()
{
    if (dueno == nullptr) return;
    if (cableMina != nullptr) cableMina->Actualiza();
    if (alejandose) {
        ColocaFlotador();
        Motor* motor = dueno->GetMotor();
        const int32_t estado = motor != nullptr ? motor->GetEstadoMovimiento() : MOVIMIENTO_LLEGADO;
        if (estado == MOVIMIENTO_LLEGADO || estado == MOVIMIENTO_BLOQUEADO) {
            dueno->SetVisible(0);
            if (Dummy* flotador = dueno->GetDummy()) {
                flotador->Desactiva();
                flotador->flags |= DUMMY_OCULTO;
                OcultaDummyMundo(flotador);
            }
            BorraBichoMundo(dueno);
            alejandose = 0;
        }
    }
    if ((registro.golpeada || tocada) && !registro.explotada && !registro.desactivada) Explota();
}

void ComporMinaSubmarina::RecibeEvento(int32_t codigo, void* parametro)
{
    if (dueno == nullptr) return;
    Bicho* bicho = static_cast<Bicho*>(parametro);
    switch (codigo) {
    case EVENTO_IMPACTO_MINA:
        if (ImpactoDetonaExplosivo(dueno, parametro)) registro.golpeada = 1;
        break;
    case EVENTO_TOCADA:
        tocada = bicho != nullptr && bicho != desactivador && bicho->GetBandoActual() != BANDO_ALEMAN ? 1 : 0;
        break;
    case EVENTO_DESACTIVA:
        if (!registro.desactivada && !registro.explotada) Desactiva();
        break;
    case EVENTO_DESACTIVANDO:
        if (desactivador == nullptr) desactivador = bicho;
        break;
    case EVENTO_NO_DESACTIVANDO:
        if (desactivador == bicho) desactivador = nullptr;
        break;
    default: break;
    }
}

int32_t ComporMinaSubmarina::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    RegistroMinaSubmarina& r = registro;
    if (GrabaCargaBicho(d, &desactivador, f) != 0 || GrabaCargaValor(d, &r.seleccionable, f) != 0 ||
        GrabaCargaValor(d, &r.flotadorVisible, f) != 0 || GrabaCargaValor(d, &r.golpeada, f) != 0 ||
        GrabaCargaValor(d, &tocada, f) != 0 || GrabaCargaValor(d, &eventoAlDesactivar, f) != 0 ||
        GrabaCargaValor(d, &alejandose, f) != 0 || GrabaCargaValor(d, &r.desactivada, f) != 0 ||
        GrabaCargaValor(d, &r.explotada, f) != 0 || GrabaCargaPosicion(d, posTrasDesactivar, f) != 0)
        return 1;
    if (d == CARGA) {
        for (uint8_t m :
             {r.seleccionable, r.flotadorVisible, r.golpeada, tocada, alejandose, r.desactivada, r.explotada})
            if (!IsMarca(m)) return 1;
        PublicaTipo();
    }
    return GrabaCargaEfectoAnim2D(d, &cableMina, f);
}

// ---- The pliers detonator ------------------------------------------------------------------

ComporDetonadorAlicates::~ComporDetonadorAlicates()
{
    BorraEfecto(luz);
    DestruyeBase();
}

void ComporDetonadorAlicates::LimpiaCampos()
{
    BorraEfecto(luz);
    activo = 1;
    eventoAlDesactivarse = 0;
    posLuz = PosMundo{};
}

uint8_t ComporDetonadorAlicates::Libera()
{
    if (!inicializado) return 0;
    BorraEfecto(luz);
    return Compor::Libera();
}

int32_t ComporDetonadorAlicates::Inicializa(const NodoDatos* nodo)
{
    Libera();
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    eventoAlDesactivarse = LeeIdentificador(nodo, "EVENTO_AL_DESACTIVARSE", 32);
    if (nodo != nullptr) LeePosicion(nodo->GetHijo("POS_LUZ"), posLuz);
    return 0;
}

int32_t ComporDetonadorAlicates::SetDueno(Bicho* nuevoDueno)
{
    const int32_t resultado = Compor::SetDueno(nuevoDueno);
    if (dueno == nullptr) return resultado;
    dueno->PonEstado(PALABRA_COMPOR_1, MASCARA_DETONADOR);
    if (posLuz.poligono == nullptr) {
        const Vector3D& p = dueno->GetPosicion();
        posLuz = PosMundo{p.x, p.y, p.z, dueno->GetPoligono()};
    }
    if (activo && luz == nullptr)
        luz = CreaEfectoPosicion(-1, {posLuz.x, posLuz.y, posLuz.z}, posLuz.poligono, 0, TAMANO_LUZ, "LuzDetonador.an2",
                                 OPCION_LUZ);
    return resultado;
}

void ComporDetonadorAlicates::RecibeEvento(int32_t codigo, void*)
{
    if (codigo != EVENTO_ALICATES || !activo) return;
    if (eventoAlDesactivarse != 0) LanzaEventoIntendencia(eventoAlDesactivarse);
    activo = 0;
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_COMPOR_1, MASCARA_DETONADOR);
    BorraEfecto(luz);
}

int32_t ComporDetonadorAlicates::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &activo, f) != 0 || GrabaCargaValor(d, &eventoAlDesactivarse, f) != 0 ||
        GrabaCargaPosicion(d, posLuz, f) != 0)
        return 1;
    if (d == CARGA && !IsMarca(activo)) return 1;
    return GrabaCargaEfectoAnim2D(d, &luz, f);
}

// ---- The explodable object -----------------------------------------------------------------

void ComporExplotable::LimpiaCampos()
{
    evento = 0;
    explotado = cache = 0;
    std::memset(aniExplosion, 0, sizeof aniExplosion);
    intensidad = 0;
    destrozoGrafico = scriptEventos = 0;
    cuenta = 0;
}

int32_t ComporExplotable::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    if (nodo == nullptr) return 0;
    char texto[32] = {};
    nodo->GetCadena("INTENSIDAD_DETECCION", texto, sizeof texto, "");
    if (std::strcmp(texto, "EXPLOSION_MEDIANA") == 0)
        intensidad = 1;
    else if (std::strcmp(texto, "EXPLOSION_MAYOR") == 0)
        intensidad = 2;
    evento = LeeIdentificador(nodo, "EVENTO", 32);
    destrozoGrafico = LeeIdentificador(nodo, "DESTROZOOGRAFICO", 32);
    scriptEventos = LeeIdentificador(nodo, "SCRIPTEVENTOS", 32);
    nodo->GetCadena("ANIEXPLOSION", aniExplosion, TAM_ANIMACION, "");
    aniExplosion[TAM_ANIMACION - 1] = '\0';
    cache = nodo->GetBool("CACHE", false) ? 1 : 0;
    return 0;
}

int32_t ComporExplotable::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno != nullptr) dueno->SetTipoCompor(TIPO_COMPOR_EXPLOTABLE, nullptr);
    return 0;
}

void ComporExplotable::RecibeEvento(int32_t codigo, void* parametro)
{
    if (codigo != EVENTO_IMPACTO_EXPLOSION || explotado || dueno == nullptr) return;
    const auto* impacto = static_cast<const ImpactoBicho*>(parametro);
    if (impacto == nullptr || impacto->descriptor == nullptr || impacto->descriptor->codigo != IMPACTO_EXPLOSION)
        return;
    const int32_t tipo = impacto->descriptor->extra;
    if (tipo < 0 || tipo >= NUM_TIPOS_EXPLOSION || GetDatosExplosion(tipo).potencia < intensidad) return;
    if (evento != 0) LanzaEventoIntendencia(evento);
    if (destrozoGrafico != 0) AplicaDestrozoGraficoMundo(int32_t(destrozoGrafico));
    if (scriptEventos != 0) LanzaScriptsDestruccionMundo(int32_t(scriptEventos));
    if (aniExplosion[0] != '\0') dueno->CambiaJuegoAnimaciones(aniExplosion);
    static const int32_t explota = GetIndiceAnimacion("EXPLOTA");
    if (explota >= 0) {
        dueno->PonAnimacion(explota, -1.0f, 1.0f);
        cuenta = dueno->GetFramesAnimacion(explota);
    }
    explotado = 1;
}

void ComporExplotable::Actualiza()
{
    if (cuenta > 0) --cuenta;
    if (cache && cuenta == 0 && dueno != nullptr) dueno->ActivaFlasheo();
}

int32_t ComporExplotable::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &evento, f) != 0 || GrabaCargaValor(d, &explotado, f) != 0 ||
        GrabaCargaValor(d, &cache, f) != 0 || GrabaCargaBytes(f, d, aniExplosion, TAM_ANIMACION) != 0 ||
        GrabaCargaValor(d, &intensidad, f) != 0 || GrabaCargaValor(d, &destrozoGrafico, f) != 0 ||
        GrabaCargaValor(d, &scriptEventos, f) != 0 || GrabaCargaValor(d, &cuenta, f) != 0)
        return 1;
    if (d != CARGA) return 0;
    aniExplosion[TAM_ANIMACION - 1] = '\0';
    return !IsMarca(explotado) || !IsMarca(cache) || intensidad < 0 || intensidad > 2 || cuenta < 0 ? 1 : 0;
}
