#include "Juego/Armas/Disparo.h"

#include <cmath>
#include <cstring>
#include <new>

#include "base/AngulosBinarios.h"
#include "base/PuntoEnPoligono.h"
#include "data/GrabaCarga.h"
#include "EngineGrafico/Efectos/GEEfectoSecuencia.h"
#include "Juego/Armas/DisparoZ.h"
#include "Juego/Armas/ImpactoBala.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

ServiciosDisparos g_serviciosNulos;
ServiciosDisparos* g_servicios = nullptr;

// The text of a packed four-character code.
struct TextoCodigo {
    explicit TextoCodigo(uint32_t codigo)
    {
        for (int32_t i = 0; i < 4; ++i) texto[i] = static_cast<char>((codigo >> (8 * (3 - i))) & 0xFF);
    }
    char texto[5] = {};
};

void Suena(uint32_t codigo, const Vector3D& posicion, int32_t escena, const char* nombre)
{
    if (codigo != 0)
        GetServiciosEfectosMundo().ReproduceSonidoNombrado(TextoCodigo(codigo).texto, posicion, escena, nombre, 0.75f);
}

void EmiteRuidoDisparo(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* fuente)
{
    if (codigo != 0) GetServiciosEfectosMundo().EmiteRuido(TextoCodigo(codigo).texto, posicion, poligono, fuente);
}

PoligonoMapa* PoligonoBajo(const Vector3D& p, int32_t escena)
{
    GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(escena);
    return g != nullptr ? g->GetPoligonoBajoPunto(p.x, p.y, p.z) : nullptr;
}

float Distancia(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The bazooka's actions against a creature: in the shooter's scene, and through a window.
constexpr int32_t ACCION_BAZOOKA = 5;
constexpr int32_t ACCION_BAZOOKA_VENTANA = 6;

}  // namespace

void PonServiciosDisparos(ServiciosDisparos* servicios) { g_servicios = servicios; }
ServiciosDisparos& GetServiciosDisparos() { return g_servicios != nullptr ? *g_servicios : g_serviciosNulos; }

int32_t GetEscenaPoligonoDisparo(PoligonoMapa* poligono)
{
    if (poligono == nullptr) return -1;
    const int32_t escena = GetIndiceEscenarioPoligono(poligono);
    const int32_t cuenta = GetNumEscenariosMundo();
    return escena >= 0 && escena < cuenta ? escena : -1;
}

// ---- Records ----

void OrigenDisparo::Inicializa(Bicho* bicho, bool ventana)
{
    tirador = bicho;
    desdeVentana = ventana ? 1 : 0;
    if (bicho == nullptr) return;
    PosMundo salida;
    if (ventana && bicho->GetPosVentanaEnUso(salida)) {
        posicion = {salida.x, salida.y, salida.z};
        poligono = salida.poligono;
        escena = GetIndiceEscenarioPoligono(salida.poligono);
        return;
    }
    posicion = bicho->GetPosicion();
    poligono = bicho->GetPoligono();
    escena = bicho->GetEscenario();
}

int32_t OrigenDisparo::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaBicho(d, &tirador, f) != 0) return 1;
    if (GrabaCargaValor(d, &desdeVentana, f) != 0 || GrabaCargaPosMundo(d, &posicion, &poligono, f) != 0) return 1;
    return GrabaCargaValor(d, &escena, f) != 0 ? 1 : 0;
}

void ObjetivoDisparo::DeBicho(Bicho* b)
{
    tipo = OBJETIVO_DISPARO_BICHO;
    bicho = b;
    dummy = b->GetDummy();
    posicion = b->GetPosicion();
    Bicho* vehiculo = b->GetVehiculo();
    poligono = vehiculo != nullptr ? vehiculo->GetPoligono() : b->GetPoligono();
    enVehiculo = vehiculo != nullptr ? 1 : 0;
    escena = b->GetEscenario();
}

void ObjetivoDisparo::DeDummy(Dummy* d)
{
    tipo = OBJETIVO_DISPARO_DUMMY;
    bicho = d->dueno;
    dummy = d;
    posicion = d->posicion;
    poligono = d->sector;
    enVehiculo = 0;
    escena = GetEscenaPoligonoDisparo(d->sector);
}

void ObjetivoDisparo::DePosicion(const Vector3D& p, int32_t nuevaEscena, bool conImpacto)
{
    tipo = conImpacto ? OBJETIVO_DISPARO_POSICION : OBJETIVO_DISPARO_FOGUEO;
    bicho = nullptr;
    dummy = nullptr;
    posicion = p;
    poligono = PoligonoBajo(p, nuevaEscena);
    enVehiculo = 0;
    escena = nuevaEscena;
}

void ObjetivoDisparo::DePuntoEnEscena(const PosicionRecordada& p, int32_t nuevaEscena, bool conImpacto)
{
    DePosicion(p.posicion, nuevaEscena, conImpacto);
    poligono = p.poligono;
}

void ObjetivoDisparo::DePunto(const PosicionRecordada& p)
{
    tipo = OBJETIVO_DISPARO_PUNTO;
    bicho = nullptr;
    dummy = nullptr;
    posicion = p.posicion;
    poligono = p.poligono;
    enVehiculo = 0;
    escena = GetEscenaPoligonoDisparo(p.poligono);
}

void ObjetivoDisparo::Ninguno()
{
    tipo = OBJETIVO_DISPARO_NINGUNO;
    bicho = nullptr;
    dummy = nullptr;
    poligono = nullptr;
    escena = -1;
}

void ObjetivoDisparo::Vacia()
{
    Ninguno();
    tipo = OBJETIVO_DISPARO_VACIO;
}

void ObjetivoDisparo::SetPunto(const PosicionRecordada& p)
{
    posicion = p.posicion;
    poligono = p.poligono;
}

bool ObjetivoDisparo::GetPosicion(PosicionRecordada& salida) const
{
    if (tipo == OBJETIVO_DISPARO_NINGUNO) return false;
    salida.posicion = posicion;
    salida.poligono = poligono;
    return true;
}

int32_t ObjetivoDisparo::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &tipo, f) != 0 || GrabaCargaBicho(d, &bicho, f) != 0) return 1;
    if (GrabaCargaPunteroDummy(d, &dummy, f) != 0 || GrabaCargaPosMundo(d, &posicion, &poligono, f) != 0) return 1;
    if (GrabaCargaValor(d, &enVehiculo, f) != 0 || GrabaCargaValor(d, &escena, f) != 0) return 1;
    return tipo >= OBJETIVO_DISPARO_VACIO && tipo <= OBJETIVO_DISPARO_PUNTO && enVehiculo <= 1 ? 0 : 1;
}

// ---- Hit tests ----

bool ImpactaEnVolumen(VolumenColision* volumen, const Vector3D& posicion, uint32_t angulo, const Vector3D& punto)
{
    if (volumen == nullptr) return false;
    if (volumen->GetTipo() == VOLUMEN_CILINDRO) return Distancia(posicion, punto) <= volumen->GetRadio();
    if (volumen->GetTipo() != VOLUMEN_POLIGONO) return false;
    const float a = -UnidadesARadianes(static_cast<int32_t>(angulo));
    const float dx = punto.x - posicion.x, dy = punto.y - posicion.y;
    const Punto2D local{dx * std::cos(a) - dy * std::sin(a), dx * std::sin(a) + dy * std::cos(a)};
    return IsPuntoEnPoligono(volumen->GetContornoLocal(), local);
}

bool ImpactaEnBicho(Bicho* bicho, const Vector3D& punto)
{
    return ImpactaEnVolumen(bicho->GetVolumenColision(), bicho->GetPosicion(), bicho->GetAngulo(), punto);
}

// ---- Disparo ----

Disparo::~Disparo()
{
    dueno = nullptr;
    configurado = 0;
}

int32_t Disparo::Inicia(Bicho* tirador)
{
    dueno = tirador;
    configurado = 1;
    return 0;
}

void Disparo::Desconfigura()
{
    dueno = nullptr;
    configurado = 0;
}

int32_t Disparo::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &configurado, f) != 0 || configurado > 1) return 1;
    if (configurado == 0) return 0;
    return GrabaCargaBicho(d, &dueno, f) != 0 ? 1 : 0;
}

void Disparo::ReproduceSonidoDisparo(const OrigenDisparo& origen, const ObjetivoDisparo& objetivo,
                                     const SonidosDisparo& sonidos)
{
    Bicho* tirador = origen.tirador;
    if (tirador == nullptr) return;
    Dummy* dummy = origen.desdeVentana != 0 ? tirador->GetDummy() : nullptr;
    Suena(sonidos.disparo, tirador->GetPosicion(), tirador->GetEscenario(), tirador->GetNombre());
    if (dummy != nullptr) Suena(sonidos.disparo, dummy->posicion, GetEscenaPoligonoDisparo(dummy->sector), nullptr);
    const uint32_t ruido = objetivo.IsSinImpacto() ? sonidos.fogueo : sonidos.tirador;
    EmiteRuidoDisparo(ruido, tirador->GetPosicion(), tirador->GetPoligono(), tirador);
    if (dummy != nullptr) EmiteRuidoDisparo(ruido, dummy->posicion, dummy->sector, tirador);
}

void Disparo::EmiteRuidoImpacto(const OrigenDisparo& origen, const ObjetivoDisparo& objetivo,
                                const SonidosDisparo& sonidos)
{
    if (objetivo.tipo == OBJETIVO_DISPARO_NINGUNO) return;
    const uint32_t ruido = objetivo.tipo == OBJETIVO_DISPARO_FOGUEO ? sonidos.fogueo : sonidos.impacto;
    EmiteRuidoDisparo(ruido, objetivo.posicion, objetivo.poligono, origen.tirador);
    if (objetivo.tipo == OBJETIVO_DISPARO_DUMMY && objetivo.dummy != nullptr)
        EmiteRuidoDisparo(ruido, objetivo.dummy->posicion, objetivo.dummy->sector, origen.tirador);
}

void Disparo::EntregaImpacto(const OrigenDisparo& origen, const ObjetivoDisparo& objetivo, DescImpacto& descriptor)
{
    if (objetivo.tipo != OBJETIVO_DISPARO_BICHO && objetivo.tipo != OBJETIVO_DISPARO_DUMMY) return;
    if (objetivo.bicho == nullptr) return;
    ImpactoBicho parametro;
    parametro.fuente = origen.tirador;
    parametro.descriptor = &descriptor;
    if (origen.tirador != nullptr) {
        const Vector3D& p = origen.tirador->GetPosicion();
        parametro.x = p.x;
        parametro.y = p.y;
        parametro.z = p.z;
        parametro.poligono = origen.tirador->GetPoligono();
    }
    objetivo.bicho->RecibeEvento(EVENTO_IMPACTO, &parametro);
}

bool Disparo::CreaImpactoEnPosicion(Bicho* tirador, bool desdeVentana, int32_t codigo, bool desarmado,
                                    const Vector3D& posicion, int32_t escena, bool conValor, int32_t valor)
{
    const PosicionRecordada punto{posicion, PoligonoBajo(posicion, escena)};
    return GetServiciosDisparos().CreaImpacto(tirador, desdeVentana, codigo, desarmado, punto, conValor, valor);
}

// ---- The four forms of a recorded shot ----

void DisparoRegistrado::Limpia()
{
    Disparo::Limpia();
    origen.Vacia();
    objetivo.Vacia();
    sonidos.Vacia();
}

void DisparoRegistrado::PonSonidos(uint32_t disparo)
{
    sonidos.disparo = disparo;
    sonidos.tirador = EmpaquetaCodigo("DISP");
    sonidos.fogueo = EmpaquetaCodigo("FOGU");
    sonidos.impacto = EmpaquetaCodigo("PING");
}

void DisparoRegistrado::Suena()
{
    ReproduceSonidoDisparo(origen, objetivo, sonidos);
    EmiteRuidoImpacto(origen, objetivo, sonidos);
}

void DisparoRegistrado::DisparaAPosicion(const Vector3D& posicion)
{
    DisparaAPosicionEn(posicion, dueno != nullptr ? dueno->GetEscenario() : -1, false, true);
}

void DisparoRegistrado::DisparaAPosicionSinImpacto(const Vector3D& posicion)
{
    DisparaAPosicionEn(posicion, dueno != nullptr ? dueno->GetEscenario() : -1, false, false);
}

void DisparoRegistrado::DisparaAPosicionDesdeVentana(const Vector3D& posicion, int32_t escena)
{
    DisparaAPosicionEn(posicion, escena, true, true);
}

void DisparoRegistrado::DisparaAPosicionSinImpactoDesdeVentana(const Vector3D& posicion, int32_t escena)
{
    DisparaAPosicionEn(posicion, escena, true, false);
}

void DisparoRegistrado::DisparaABicho(Bicho* b, const Vector3D* mira) { DisparaABichoEn(b, mira, false); }
void DisparoRegistrado::DisparaABichoDesdeVentana(Bicho* b, const Vector3D* mira) { DisparaABichoEn(b, mira, true); }
void DisparoRegistrado::DisparaADummy(Dummy* d, const Vector3D* mira) { DisparaADummyEn(d, mira, false); }
void DisparoRegistrado::DisparaADummyDesdeVentana(Dummy* d, const Vector3D* mira) { DisparaADummyEn(d, mira, true); }
void DisparoRegistrado::DisparaAPunto(const PosicionRecordada& punto) { DisparaAPuntoEn(punto, false); }
void DisparoRegistrado::DisparaAPuntoDesdeVentana(const PosicionRecordada& punto) { DisparaAPuntoEn(punto, true); }

// ---- The hit-at-once classes ----

int32_t DisparoDirecto::Inicia(Bicho* tirador)
{
    Libera();
    const int32_t resultado = Disparo::Inicia(tirador);
    if (resultado == 0) {
        PonSonidos(tirador != nullptr ? GetSonidoPorBando(tirador->GetBandoActual()) : 0);
    }
    generador.reset(new (std::nothrow) GeneradorAleatorio);
    if (generador != nullptr) generador->Siembra(tirador != nullptr ? tirador->GetNombre() : nullptr);
    return resultado;
}

void DisparoDirecto::Desconfigura()
{
    Libera();
    configurado = 0;
}

void DisparoDirecto::Libera()
{
    generador.reset();
    Limpia();
}

void DisparoDirecto::Suena()
{
    if (!IsSilencioso()) DisparoRegistrado::Suena();
}

void DisparoDirecto::Dano()
{
    DescImpacto descriptor;
    descriptor.Inicializa(GetCodigoImpacto());
    if (int32_t valor = 0; GetValor(valor)) descriptor.SetValor(valor);
    EntregaImpacto(origen, objetivo, descriptor);
}

void DisparoDirecto::DisparaAlAire()
{
    origen.Inicializa(dueno, false);
    objetivo.Ninguno();
    Suena();
}

void DisparoDirecto::DisparaAPosicionEn(const Vector3D& posicion, int32_t escena, bool ventana, bool conImpacto)
{
    origen.Inicializa(dueno, ventana);
    objetivo.DePosicion(posicion, escena, conImpacto);
    Suena();
    if (!conImpacto) return;
    int32_t valor = 0;
    const bool conValor = GetValor(valor);
    CreaImpactoEnPosicion(dueno, ventana, GetCodigoImpacto(), false, posicion, escena, conValor, valor);
}

void DisparoDirecto::DisparaABichoEn(Bicho* b, const Vector3D* mira, bool ventana)
{
    if (b == nullptr) return;
    if (mira != nullptr && !ImpactaEnBicho(b, *mira)) {
        const PosicionRecordada punto{*mira, PoligonoBajo(*mira, b->GetEscenario())};
        DisparaAPuntoEn(punto, ventana);
        return;
    }
    origen.Inicializa(dueno, ventana);
    objetivo.DeBicho(b);
    Suena();
    Dano();
}

void DisparoDirecto::DisparaADummyEn(Dummy* d, const Vector3D*, bool ventana)
{
    if (d == nullptr) return;
    origen.Inicializa(dueno, ventana);
    objetivo.DeDummy(d);
    Suena();
    Dano();
}

void DisparoDirecto::DisparaAPuntoEn(const PosicionRecordada& punto, bool ventana)
{
    origen.Inicializa(dueno, ventana);
    objetivo.DePunto(punto);
    Suena();
    AlFallar(punto);
}

int32_t DisparoDirecto::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) Limpia();
    bool fallo = Disparo::Serializa(d, f) != 0;
    if (!fallo && configurado != 0) {
        fallo = origen.Serializa(d, f) != 0 || objetivo.Serializa(d, f) != 0;
        uint32_t* codigos[] = {&sonidos.disparo, &sonidos.tirador, &sonidos.fogueo, &sonidos.impacto};
        for (uint32_t* c : codigos) fallo = fallo || GrabaCargaValor(d, c, f) != 0;
    }
    if (d != CARGA) return fallo ? 1 : 0;
    if (fallo) {
        Libera();
        configurado = 0;
        return 1;
    }
    // The generator is not saved: a loaded object seeds a new one from its owner's name.
    generador.reset(new (std::nothrow) GeneradorAleatorio);
    if (generador != nullptr) generador->Siembra(dueno != nullptr ? dueno->GetNombre() : nullptr);
    return 0;
}

uint32_t DisparoPistola::GetSonidoPorBando(int32_t bando) const
{
    return bando == BANDO_ALIADO ? EmpaquetaCodigo("PIST") : bando == BANDO_ALEMAN ? EmpaquetaCodigo("PIS2") : 0;
}

bool DisparoPistola::GetValor(int32_t& valor) const
{
    if (dueno == nullptr || dueno->GetBandoActual() != BANDO_ALEMAN) return false;
    valor = 51;
    return true;
}

uint32_t DisparoFusil::GetSonidoPorBando(int32_t bando) const
{
    return bando == BANDO_ALIADO || bando == BANDO_ALEMAN ? EmpaquetaCodigo("DRFL") : 0;
}

uint32_t DisparoRifleFranco::GetSonidoPorBando(int32_t bando) const
{
    return bando == BANDO_ALIADO ? EmpaquetaCodigo("DRFL") : bando == BANDO_ALEMAN ? EmpaquetaCodigo("RS2E") : 0;
}

DisparoRifleFranco::DisparoRifleFranco() = default;
DisparoRifleFranco::~DisparoRifleFranco() = default;

void DisparoRifleFranco::AlFallar(const PosicionRecordada& punto)
{
    if (punto.poligono == nullptr || generador == nullptr) return;
    const char* imagen = ImpactoBala::IMAGENES[generador->Siguiente() % 3];
    CreaEfectoBala(efecto, punto.posicion, GetEscenaPoligonoDisparo(punto.poligono), imagen);
}

void DisparoRifleFranco::Actualiza()
{
    if (efecto == nullptr) return;
    efecto->Avanza();
    if (!efecto->IsActivo() || !(efecto->restante > 0.0f)) efecto.reset();
}

void DisparoRifleFranco::Libera()
{
    efecto.reset();
    DisparoDirecto::Libera();
}

// Stored with the other codes, never played: the harpoon is silent.
uint32_t DisparoArpon::GetSonidoPorBando(int32_t bando) const
{
    return bando == BANDO_ALEMAN ? EmpaquetaCodigo("ROSA") : 0;
}

// ---- The flying classes ----

int32_t DisparoProyectil::Inicia(Bicho* tirador)
{
    Limpia();
    return Disparo::Inicia(tirador);
}

void DisparoProyectil::Desconfigura()
{
    Limpia();
    configurado = 0;
}

void DisparoProyectil::Limpia()
{
    Disparo::Limpia();
    origen.Vacia();
    objetivo.Vacia();
    enVuelo = 0;
    ticksVuelo = 0;
}

void DisparoProyectil::DisparaABicho(Bicho* b, const Vector3D*)
{
    if (b == nullptr) return;
    origen.Inicializa(dueno, false);
    objetivo.DeBicho(b);
    ticksVuelo = static_cast<uint32_t>(Distancia(origen.posicion, objetivo.posicion) * GetFactorVuelo());
    enVuelo = 1;
}

void DisparoProyectil::Actualiza()
{
    if (enVuelo == 0) return;
    if (ticksVuelo > 0) {
        --ticksVuelo;
        return;
    }
    enVuelo = 0;
    if (objetivo.tipo != OBJETIVO_DISPARO_BICHO || objetivo.bicho == nullptr) return;
    const bool mismaEscena = objetivo.escena == origen.escena;
    if (IsConSonidoLlegada() && dueno != nullptr) {
        const uint32_t llegada = EmpaquetaCodigo("DTNK");
        Suena(llegada, dueno->GetPosicion(), dueno->GetEscenario(), nullptr);
        if (Dummy* dummy = dueno->GetDummy(); dummy != nullptr && !mismaEscena)
            Suena(llegada, dummy->posicion, GetEscenaPoligonoDisparo(dummy->sector), nullptr);
    }
    // The shell's blast is the bazooka action against the creature, through the window when it
    // lies in another scene; it moves or turns nobody (option 1).
    const int32_t clase = GetParamAccionAliado(GetIdentidadBicho(dueno));
    if (mismaEscena)
        EjecutaAccionA(ACCION_BAZOOKA, dueno, objetivo.bicho, clase, 1, 1.0f);
    else
        EjecutaAccionB(ACCION_BAZOOKA_VENTANA, dueno, objetivo.bicho, clase, 1, 1.0f);
}

int32_t DisparoProyectil::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) Limpia();
    bool fallo = Disparo::Serializa(d, f) != 0;
    if (!fallo && configurado != 0) {
        fallo = origen.Serializa(d, f) != 0 || objetivo.Serializa(d, f) != 0 || GrabaCargaValor(d, &enVuelo, f) != 0 ||
                GrabaCargaValor(d, &ticksVuelo, f) != 0 || enVuelo > 1;
    }
    if (d == CARGA && fallo) {
        Libera();
        configurado = 0;
    }
    return fallo ? 1 : 0;
}

Disparo* CreaDisparoPorClase(const char* clase)
{
    if (clase == nullptr) return nullptr;
    if (std::strcmp(clase, "DisparoPistola") == 0) return new (std::nothrow) DisparoPistola;
    if (std::strcmp(clase, "DisparoFusil") == 0) return new (std::nothrow) DisparoFusil;
    if (std::strcmp(clase, "DisparoRifleFranco") == 0) return new (std::nothrow) DisparoRifleFranco;
    if (std::strcmp(clase, "DisparoArpon") == 0) return new (std::nothrow) DisparoArpon;
    if (std::strcmp(clase, "DisparoBazooka") == 0) return new (std::nothrow) DisparoBazooka;
    if (std::strcmp(clase, "DisparoGranadaGranadero") == 0) return new (std::nothrow) DisparoGranadaGranadero;
    if (std::strcmp(clase, "DisparoZ") == 0) return new (std::nothrow) DisparoZ;
    return nullptr;
}
