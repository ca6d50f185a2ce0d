#include "Juego/Armas/ComporTrampas.h"

#include <new>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Armas/EfectoAnim2D.h"
#include "Juego/Armas/ExplosivosMundoEnCurso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/CreadoresCompor.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescImpacto.h"
#include "base/CListaProtegida.h"
#include "data/GrabaCarga.h"

namespace {

constexpr float TAMANO_POLVO = 20.0f, TAMANO_ESTACA = 10.0f;
constexpr int32_t OPCION_POLVO = 5, OPCION_ESTACA = 1;
constexpr float VOLUMEN_CEPO = 0.75f;
constexpr float ANCHO_ZONA_CABLE = 10.0f, ALTO_ZONA_CABLE = 20.0f;
// The behaviour kinds of the enemy soldiers a pit or a spring trap catches.
constexpr int32_t TIPO_SOLDADO_SCRIPT = 30, TIPO_SOLDADO_PATRULLA = 8;
// The impact code of a blast: it destroys a laid wire.
constexpr int32_t IMPACTO_EXPLOSION = 8;

constexpr PalabraEstadoBicho PALABRA_PERCEPCION_B = PALABRA_COMPOR_8;

const uint32_t SONIDO_CEPO = EmpaquetaCodigo("CEPO");

bool IsSoldadoEnemigo(const Bicho* b)
{
    return b != nullptr && (b->GetTipoCompor() == TIPO_SOLDADO_SCRIPT || b->GetTipoCompor() == TIPO_SOLDADO_PATRULLA);
}

bool IsMarca(uint8_t m) { return m <= 1; }

// The height of the floor under a point: the polygon's surface, or the point's own without one.
float AlturaSuelo(const PoligonoMapa* poligono, float x, float y, float z)
{
    return poligono != nullptr ? poligono->GetAlturaEn(x, y) : z;
}

void BorraEfecto(EfectoAnim2D*& efecto)
{
    delete efecto;
    efecto = nullptr;
}

}  // namespace

Compor* CreaComporTrampaFoso() { return new (std::nothrow) ComporTrampaFoso; }
Compor* CreaComporCepo() { return new (std::nothrow) ComporCepo; }
Compor* CreaComporTrampaCable() { return new (std::nothrow) ComporTrampaCable; }

EfectoAnim2D* CreaEfectoPosicion(int32_t escenario, const Vector3D& posicion, PoligonoMapa* poligono, uint32_t angulo,
                                 float tamano, const char* grafico, int32_t opcion)
{
    if (escenario < 0) escenario = GetIndiceEscenarioPoligono(poligono);
    auto* efecto = new (std::nothrow) EfectoAnim2D;
    if (efecto == nullptr) return nullptr;
    if (efecto->Inicia(escenario, posicion, angulo, tamano, tamano, 0.0f, grafico, opcion) != 0) {
        delete efecto;
        return nullptr;
    }
    return efecto;
}

int32_t GrabaCargaEfectoAnim2D(int32_t d, EfectoAnim2D** efecto, FlujoGrabaCarga* f)
{
    uint32_t presente = *efecto != nullptr ? 1 : 0;
    if (GrabaCargaValor(d, &presente, f) != 0) return 1;
    if (d == CARGA) {
        delete *efecto;
        *efecto = nullptr;
        if (presente > 1) return 1;
        if (presente == 0) return 0;
        *efecto = new (std::nothrow) EfectoAnim2D;
        if (*efecto == nullptr) return 1;
    }
    if (presente == 0) return 0;
    if ((*efecto)->Serializa(d, f) == 0) return 0;
    if (d == CARGA) BorraEfecto(*efecto);
    return 1;
}

// ---- The pit -------------------------------------------------------------------------------

ComporTrampaFoso::~ComporTrampaFoso()
{
    BorraPolvo();
    DestruyeBase();
}

void ComporTrampaFoso::BorraPolvo() { BorraEfecto(polvo); }

void ComporTrampaFoso::LimpiaCampos()
{
    BorraPolvo();
    registro = RegistroFoso{};
    parpadeo = 0;
}

uint8_t ComporTrampaFoso::Libera()
{
    uint8_t antes = 0;
    if (inicializado) {
        BorraPolvo();
        antes = Compor::Libera();
    }
    registro = RegistroFoso{};
    parpadeo = 0;
    return antes;
}

int32_t ComporTrampaFoso::Inicializa(const NodoDatos* nodo)
{
    Libera();
    return Compor::Inicializa(nodo);
}

int32_t ComporTrampaFoso::SetDueno(Bicho* nuevoDueno)
{
    const int32_t resultado = Compor::SetDueno(nuevoDueno);
    if (resultado == 0 && dueno != nullptr) {
        PublicaTipo();
        dueno->PonEstado(PALABRA_PERCEPCION_B, PERCEPCION_B_FOSO);
    }
    if (nuevoDueno != nullptr) nuevoDueno->SetAnimacionObjetoMundo("SEMITAPADO");
    return resultado;
}

void ComporTrampaFoso::Descubre()
{
    registro.descubierta = 1;
    registro.cuenta = TICKS_DESCUBIERTA;
    parpadeo = 0;
    if (dueno == nullptr) return;
    dueno->SetAnimacionObjetoMundo("BASE");
    AnadeBichoListasMundoEnCurso(dueno, LISTA_VISI);
}

void ComporTrampaFoso::Cae(Bicho* victima)
{
    victima->RecibeEvento(EVENTO_CAIDO, dueno);
    if (!registro.descubierta && !registro.usada) Descubre();
    // Every other pit of the scenario near enough is betrayed.
    if (CListaProtegida<Bicho*>* bichos = GetBichosMundoEnCurso()) {
        const Vector3D& aqui = dueno->GetPosicion();
        CIteradorListaProtegida<Bicho*> it;
        for (it.Inicia(bichos, true); !it.iterador.IsFinal(); it.iterador.Avanza()) {
            Bicho* otro = it.iterador.Actual();
            if (otro == dueno || otro == nullptr || otro->GetTipoCompor() != TIPO_COMPOR_TRAMPA_FOSO) continue;
            if (otro->GetEscenario() != dueno->GetEscenario()) continue;
            const Vector3D& alli = otro->GetPosicion();
            const float dx = alli.x - aqui.x, dy = alli.y - aqui.y, dz = alli.z - aqui.z;
            if (dx * dx + dy * dy + dz * dz < DISTANCIA_AVISO * DISTANCIA_AVISO)
                otro->RecibeEvento(EVENTO_DESCUBRE, nullptr);
        }
    }
    registro.activada = 1;
    registro.armada = 0;
    registro.usada = 1;
    BorraPolvo();
    polvo = CreaEfectoPosicion(dueno->GetEscenario(), dueno->GetPosicion(), dueno->GetPoligono(), dueno->GetAngulo(),
                               TAMANO_POLVO, "POLVO.AN2", OPCION_POLVO);
}

void ComporTrampaFoso::RecibeEvento(int32_t codigo, void* parametro)
{
    if (dueno == nullptr) return;
    switch (codigo) {
    case EVENTO_PISADA:
        if (registro.armada && IsSoldadoEnemigo(static_cast<Bicho*>(parametro))) Cae(static_cast<Bicho*>(parametro));
        break;
    case EVENTO_DESCUBRE:
        if (!registro.descubierta && !registro.usada) Descubre();
        break;
    case EVENTO_TAPA:
        if (!registro.descubierta) break;
        registro.descubierta = 0;
        dueno->SetAnimacionObjetoMundo("TAPADO");
        QuitaBichoListasMundo(dueno, LISTAS_TODAS);
        break;
    case EVENTO_ANULA:
        if (registro.anulada) break;
        if (!registro.descubierta && !registro.usada) Descubre();
        dueno->SetAnimacionObjetoMundo("BASE");
        registro.anulada = 1;
        registro.usada = 1;
        registro.cuenta = -1;
        QuitaBichoListasMundo(dueno, LISTA_CHOC);
        break;
    default: break;
    }
}

void ComporTrampaFoso::Actualiza()
{
    if (dueno == nullptr) return;
    if (polvo != nullptr) {
        polvo->Actualiza();
        if (polvo->IsTerminado()) {
            BorraPolvo();
            dueno->SetAnimacionObjetoMundo("TAPADO");
        }
        return;
    }
    if (registro.anulada) return;
    if (registro.descubierta && !registro.activada) {
        dueno->SetAnimacionObjetoMundo(parpadeo < 2 ? "SEMITAPADO" : "BASE");
        parpadeo = (parpadeo + 1) & 3;
    }
    if (registro.cuenta > 0) {
        --registro.cuenta;
    } else if (registro.cuenta == 0 && registro.descubierta) {
        registro.descubierta = 0;
        registro.cuenta = -1;
        QuitaBichoListasMundo(dueno, LISTA_VISI);
    }
}

int32_t ComporTrampaFoso::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    RegistroFoso& r = registro;
    if (GrabaCargaValor(d, &r.armada, f) != 0 || GrabaCargaValor(d, &r.reservado, f) != 0 ||
        GrabaCargaValor(d, &r.activada, f) != 0 || GrabaCargaValor(d, &r.descubierta, f) != 0 ||
        GrabaCargaValor(d, &r.anulada, f) != 0 || GrabaCargaValor(d, &r.usada, f) != 0 ||
        GrabaCargaBytes(f, d, r.reservado2, sizeof r.reservado2) != 0 || GrabaCargaValor(d, &r.cuenta, f) != 0 ||
        GrabaCargaValor(d, &parpadeo, f) != 0)
        return 1;
    if (d == CARGA) {
        for (uint8_t m : {r.armada, r.activada, r.descubierta, r.anulada, r.usada})
            if (!IsMarca(m)) return 1;
        if (r.cuenta < -1 || r.cuenta > TICKS_DESCUBIERTA || parpadeo < 0 || parpadeo > 3) return 1;
    }
    return GrabaCargaEfectoAnim2D(d, &polvo, f);
}

// ---- The spring trap -----------------------------------------------------------------------

int32_t ComporCepo::Inicializa(const NodoDatos* nodo)
{
    Libera();
    armado = 0;
    if (Compor::Inicializa(nodo) != 0) return 1;
    PrecargaSonido(SONIDO_CEPO);
    return 0;
}

int32_t ComporCepo::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    dueno->SetTipoCompor(TIPO_COMPOR_CEPO, nullptr);
    dueno->PonEstado(PALABRA_INTERFAZ, RECOGIDA_CEPO);
    return 0;
}

void ComporCepo::RecibeEvento(int32_t codigo, void* parametro)
{
    if (dueno == nullptr) return;
    if (codigo == EVENTO_CEPO_ARMADO) {
        armado = 1;
        dueno->SetAnimacionObjetoMundo("ABIERTO");
        return;
    }
    auto* victima = static_cast<Bicho*>(parametro);
    if (codigo != EVENTO_PISADA || !armado || !IsSoldadoEnemigo(victima)) return;
    DescImpacto descriptor;
    descriptor.Inicializa(PLANTILLA_IMPACTO);
    ImpactoBicho impacto;
    impacto.fuente = dueno;
    impacto.descriptor = &descriptor;
    victima->RecibeEvento(EVENTO_IMPACTO, &impacto);
    armado = 0;
    dueno->SetAnimacionObjetoMundo("CERRADO");
    ReproduceSonidoNombrado(SONIDO_CEPO, dueno->GetPosicion(), dueno->GetEscenario(), dueno->GetNombre(), VOLUMEN_CEPO);
}

int32_t ComporCepo::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &armado, f) != 0) return 1;
    return d == CARGA && !IsMarca(armado) ? 1 : 0;
}

// ---- The trip wire -------------------------------------------------------------------------

bool ComporTrampaCable::IsAtable(const Bicho* b)
{
    if (b == nullptr) return false;
    return IsTipoAtable(b->GetTipoCompor());
}

bool ComporTrampaCable::IsTipoAtable(int32_t tipo)
{
    switch (tipo) {
    case 6:
    case 7:
    case 37:
    case 39:
    case 40: return true;
    default: return false;
    }
}

ComporTrampaCable::~ComporTrampaCable()
{
    // The world deletes its bichos before its cables: the cable is still there and leaves with the
    // wire, but nobody else is told, since whoever laid it may be gone already.
    if (cable != nullptr) {
        cable->SetOyente(nullptr);
        QuitaCableDinamicoMundo(int32_t(cable->clave));
        cable = nullptr;
    }
    BorraEstacas();
    DestruyeBase();
}

void ComporTrampaCable::BorraEstacas()
{
    BorraEfecto(estaca1);
    BorraEfecto(estaca2);
}

void ComporTrampaCable::LimpiaCampos()
{
    BorraEstacas();
    datos = DatosTrampaCable{};
    cable = nullptr;
    quitar = 0;
}

uint8_t ComporTrampaCable::Libera()
{
    uint8_t antes = 0;
    if (inicializado) {
        Retira(false);
        antes = Compor::Libera();
    }
    return antes;
}

int32_t ComporTrampaCable::Inicializa(const NodoDatos* nodo)
{
    Libera();
    LimpiaCampos();
    return Compor::Inicializa(nodo);
}

int32_t ComporTrampaCable::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    PublicaTipo();
    dueno->PonEstado(PALABRA_INTERFAZ, RECOGIDA_CABLE);
    return 0;
}

void ComporTrampaCable::Tiende(const TramoCableTrampa& t)
{
    const Vector3D b{t.x1, t.y1, t.z1};
    if (datos.tendida) {
        if (cable != nullptr)
            cable->SetExtremos({t.x0, t.y0, AlturaSuelo(t.poligono0, t.x0, t.y0, t.z0)}, b, dueno->GetEscenario());
        dueno->SetVolSeleccionForma(t.x1, t.y1, t.z1);
        return;
    }
    const Vector3D a{t.x0, t.y0, AlturaSuelo(t.poligono0, t.x0, t.y0, t.z0)};
    BorraEfecto(estaca1);
    estaca1 = CreaEfectoPosicion(dueno->GetEscenario(), a, t.poligono0, dueno->GetAngulo(), TAMANO_ESTACA,
                                 "PIQUETA.AN2", OPCION_ESTACA);
    cable = CreaCableDinamicoMundo();
    if (cable != nullptr) {
        cable->propietario = dueno;
        cable->SetOyente(this);
        cable->SetExtremos(a, b, dueno->GetEscenario());
        cable->SetModo(1);
        cable->Activa(true);
    }
    dueno->SetVolSeleccionForma(t.x1, t.y1, t.z1);
    datos.tendida = 1;
}

void ComporTrampaCable::Dispara(Bicho* cruza)
{
    if (cruza == nullptr || cruza->CuentaComoAliado()) return;
    if (datos.cargador != nullptr) {
        datos.cargador->RecibeEvento(MENSAJE_TRAMPA_RECHAZA_CARGADOR, nullptr);
        datos.cargador = nullptr;
    }
    if (datos.explosivo != nullptr && datos.explosivo != cruza) {
        Bicho* bomba = datos.explosivo;
        // Cleared first: the explosive that goes may send its notice back here.
        datos.explosivo = nullptr;
        bomba->RecibeEvento(EVENTO_DESATADO, nullptr);
        bomba->RecibeEvento(EVENTO_SUELTA, dueno);
    }
    quitar = 1;
}

void ComporTrampaCable::Destruida()
{
    BorraBichoMundo(dueno);
    if (datos.cargador != nullptr) datos.cargador->RecibeEvento(MENSAJE_TRAMPA_RECHAZA_CARGADOR, dueno);
    if (datos.explosivo != nullptr) {
        // The explosive that goes with the wire is let go, so that nothing reaches it once deleted.
        Bicho* bomba = datos.explosivo;
        datos.explosivo = nullptr;
        bomba->RecibeEvento(EVENTO_DESATADO, nullptr);
        bomba->RecibeEvento(EVENTO_SUELTA, dueno);
    }
}

void ComporTrampaCable::Retira(bool desdeTick)
{
    if (dueno != nullptr) dueno->SetVolSeleccionRect(ANCHO_ZONA_CABLE, ALTO_ZONA_CABLE);
    if (cable != nullptr) {
        cable->SetOyente(nullptr);
        QuitaCableDinamicoMundo(int32_t(cable->clave));
        cable = nullptr;
        if (datos.tendedor != nullptr) datos.tendedor->RecibeEvento(MENSAJE_TRAMPA_RECOGIDA, nullptr);
    }
    BorraEstacas();
    if (desdeTick) {
        if (dueno != nullptr) dueno->SetVisible(1);
        quitar = 0;
    } else {
        datos.tendida = 0;
    }
}

void ComporTrampaCable::Actualiza()
{
    if (quitar) Retira(true);
}

void ComporTrampaCable::RecibeEvento(int32_t codigo, Bicho* bicho) { RecibeEvento(codigo, static_cast<void*>(bicho)); }

void ComporTrampaCable::RecibeEvento(int32_t codigo, void* parametro)
{
    if (dueno == nullptr) return;
    Bicho* bicho = static_cast<Bicho*>(parametro);
    switch (codigo) {
    case EVENTO_TRAMPA_TENDIENDO:
        if (parametro != nullptr) Tiende(*static_cast<const TramoCableTrampa*>(parametro));
        break;
    case EVENTO_TRAMPA_TENDIDA:
        if (parametro != nullptr) {
            const PosMundo& p = *static_cast<const PosMundo*>(parametro);
            BorraEfecto(estaca2);
            estaca2 = CreaEfectoPosicion(dueno->GetEscenario(), {p.x, p.y, AlturaSuelo(p.poligono, p.x, p.y, p.z)},
                                         p.poligono, dueno->GetAngulo(), TAMANO_ESTACA, "PIQUETA.AN2", OPCION_ESTACA);
        }
        break;
    case EVENTO_TRAMPA_EXPLOSIVO:
        if (!IsAtable(bicho)) break;
        datos.explosivo = bicho;
        bicho->RecibeEvento(EVENTO_ATADO, dueno);
        break;
    case EVENTO_TRAMPA_SUELTA_EXPLOSIVO:
        if (datos.explosivo != nullptr) datos.explosivo->RecibeEvento(EVENTO_DESATADO, dueno);
        datos.explosivo = nullptr;
        break;
    case EVENTO_QUITA:
        datos.explosivo = nullptr;
        quitar = 1;
        break;
    case EVENTO_TRAMPA_CARGANDO:
        if (datos.cargador == nullptr || datos.cargador == bicho) datos.cargador = bicho;
        break;
    case EVENTO_TRAMPA_NO_CARGANDO:
        if (datos.cargador == bicho) datos.cargador = nullptr;
        break;
    case EVENTO_CABLE_CRUZADO: Dispara(bicho); break;
    case EVENTO_IMPACTO: {
        const auto* impacto = static_cast<const ImpactoBicho*>(parametro);
        if (impacto != nullptr && impacto->descriptor != nullptr && impacto->descriptor->codigo == IMPACTO_EXPLOSION)
            Destruida();
        break;
    }
    case EVENTO_COGIDA:
        if (datos.tendida) Retira(false);
        break;
    default: break;
    }
}

int32_t ComporTrampaCable::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &datos.tendida, f) != 0 || GrabaCargaBicho(d, &datos.explosivo, f) != 0 ||
        GrabaCargaBicho(d, &datos.cargador, f) != 0 || GrabaCargaBicho(d, &datos.tendedor, f) != 0 ||
        GrabaCargaPunteroCableDinamico(d, &cable, f) != 0 || GrabaCargaValor(d, &quitar, f) != 0 ||
        GrabaCargaEfectoAnim2D(d, &estaca1, f) != 0 || GrabaCargaEfectoAnim2D(d, &estaca2, f) != 0) {
        if (d == CARGA) Retira(false);
        return 1;
    }
    if (d != CARGA) return 0;
    // A wire is laid or not, and what it names as its explosive must be one (or a bicho the load
    // has not reached yet, whose kind is still 0).
    const bool explosivoValido =
        datos.explosivo == nullptr ||
        (datos.explosivo != dueno && (datos.explosivo->GetTipoCompor() == 0 || IsAtable(datos.explosivo)));
    if (!IsMarca(datos.tendida) || !IsMarca(quitar) || !explosivoValido) {
        Retira(false);
        return 1;
    }
    if (cable != nullptr) cable->SetOyente(this);
    return 0;
}
