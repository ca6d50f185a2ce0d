#include "Juego/Armas/ImpactoBala.h"

#include <new>

#include "data/GrabaCarga.h"
#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Efectos/GEEfectoSecuencia.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Armas/Disparo.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ComporEscondite.h"
#include "Juego/Bichos/DatosEscondite.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescImpacto.h"

namespace {

// The graphic: seven frames from the picked image on, two ticks each, sorted at a 10 by 10 point.
constexpr uint32_t FRAMES_GRAFICO = 7;
constexpr uint32_t MODO_GRAFICO = 5;
constexpr float VELOCIDAD_GRAFICO = 0.5f;
constexpr float REFERENCIA_GRAFICO = 10.0f;

bool IsByte01(uint8_t b) { return b <= 1; }

}  // namespace

bool CreaEfectoBala(std::unique_ptr<GEEfectoSimple>& efecto, const Vector3D& punto, int32_t escena, const char* imagen)
{
    efecto.reset();
    GELibreriaGrafica* libreria = LibreriaEfectos();
    GEEscenarioEfectos* vista = escena >= 0 ? GetServiciosAnimador().GetEscenarioEfectos(escena) : nullptr;
    const int32_t primera = libreria != nullptr && imagen != nullptr ? libreria->BuscaIndiceImagen(imagen) : -1;
    if (vista != nullptr && primera >= 0) efecto.reset(new (std::nothrow) GEEfectoSimple);
    const float p[3] = {punto.x, punto.y, punto.z};
    if (efecto == nullptr || efecto->Crea(vista, p, REFERENCIA_GRAFICO, libreria, uint32_t(primera), FRAMES_GRAFICO,
                                          MODO_GRAFICO, VELOCIDAD_GRAFICO) != 0) {
        efecto.reset();
        return false;
    }
    return true;
}

// ---- ImpactoBase ----

uint8_t ImpactoBase::Termina()
{
    const uint8_t antes = configurado;
    configurado = 0;
    return antes;
}

void ImpactoBase::Arma(bool desarmado)
{
    cuentaTicks = 0;
    armado = desarmado ? 0 : 1;
}

int32_t ImpactoBase::IniciaBase(Bicho* nuevoTirador, const Vector3D* nuevaPosicion, PoligonoMapa* nuevoPoligono,
                                bool ventana, bool conValorDado, int32_t valorDado)
{
    configurado = 0;
    tirador = nullptr;
    posicion = {};
    poligono = nullptr;
    temporizador = 0;
    terminado = 1;
    cuentaTicks = 0;
    armado = golpeHecho = 0;
    escena = -1;
    desdeVentana = conValor = 0;
    valor = 0;
    if (nuevoTirador == nullptr || nuevaPosicion == nullptr || nuevoPoligono == nullptr) return 1;
    if (ventana && nuevoTirador->GetDummy() == nullptr) return 1;
    tirador = nuevoTirador;
    posicion = *nuevaPosicion;
    poligono = nuevoPoligono;
    escena = GetEscenaPoligonoDisparo(nuevoPoligono);
    desdeVentana = ventana ? 1 : 0;
    conValor = conValorDado ? 1 : 0;
    valor = valorDado;
    configurado = 1;
    return 0;
}

int32_t ImpactoBase::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &configurado, f) != 0 || !IsByte01(configurado)) {
        if (d == CARGA) configurado = 0;
        return 1;
    }
    if (configurado == 0) return 0;
    bool fallo = GrabaCargaBicho(d, &tirador, f) != 0 || GrabaCargaPosMundo(d, &posicion, &poligono, f) != 0;
    uint8_t* bytesA[] = {&temporizador, &terminado};
    for (uint8_t* b : bytesA) fallo = fallo || GrabaCargaValor(d, b, f) != 0;
    fallo = fallo || GrabaCargaValor(d, &cuentaTicks, f) != 0;
    uint8_t* bytesB[] = {&armado, &golpeHecho};
    for (uint8_t* b : bytesB) fallo = fallo || GrabaCargaValor(d, b, f) != 0;
    fallo = fallo || GrabaCargaValor(d, &escena, f) != 0;
    uint8_t* bytesC[] = {&desdeVentana, &conValor};
    for (uint8_t* b : bytesC) fallo = fallo || GrabaCargaValor(d, b, f) != 0;
    fallo = fallo || GrabaCargaValor(d, &valor, f) != 0;
    if (d != CARGA) return fallo ? 1 : 0;
    const uint8_t bytes[] = {temporizador, terminado, armado, golpeHecho, desdeVentana, conValor};
    for (uint8_t b : bytes) fallo = fallo || !IsByte01(b);
    // A loaded impact's scene is its floor's.
    fallo = fallo || cuentaTicks < 0 || escena < -1 ||
            (escena >= 0 && (poligono == nullptr || escena != GetIndiceEscenarioPoligono(poligono)));
    if (fallo) configurado = 0;
    return fallo ? 1 : 0;
}

// ---- ImpactoBala ----

ImpactoBala::ImpactoBala() = default;

ImpactoBala::~ImpactoBala()
{
    efecto.reset();
    configurado = 0;
}

int32_t ImpactoBala::Inicia(Bicho* nuevoTirador, const Vector3D* nuevaPosicion, PoligonoMapa* nuevoPoligono,
                            int32_t codigo, bool ventana, bool ajustaAlSuelo, bool muestraGrafico, bool conValorDado,
                            int32_t valorDado)
{
    Termina();
    efecto.reset();
    ticksRestantes = 0;
    if (nuevoTirador == nullptr || nuevaPosicion == nullptr || nuevoPoligono == nullptr) return 1;
    Vector3D p = *nuevaPosicion;
    if (ajustaAlSuelo) p.z = nuevoPoligono->GetAlturaEn(p.x, p.y);
    if (IniciaBase(nuevoTirador, &p, nuevoPoligono, ventana, conValorDado, valorDado) != 0) return 1;
    imagen = AleatorioEfectos() % 3;
    codigoImpacto = codigo;
    if (!muestraGrafico) return 0;
    return CreaEfectoBala(efecto, posicion, escena, IMAGENES[imagen]) ? 0 : 1;
}

uint8_t ImpactoBala::Termina()
{
    if (configurado != 0) efecto.reset();
    return ImpactoBase::Termina();
}

void ImpactoBala::Arma(bool desarmado)
{
    ImpactoBase::Arma(desarmado);
    terminado = 0;
    temporizador = 1;
    ticksRestantes = efecto != nullptr ? TICKS_VIDA_GRAFICO : TICKS_VIDA;
}

void ImpactoBala::Actualiza()
{
    ImpactoBase::Actualiza();
    if (temporizador != 0) {
        if (ticksRestantes > 0) --ticksRestantes;
        if (efecto != nullptr) efecto->Avanza();
    }
    if (ticksRestantes != 0) return;
    temporizador = 0;
    terminado = 1;
    efecto.reset();
}

void ImpactoBala::ImpactaBicho(Bicho* victima)
{
    if (victima == nullptr || victima->IsEstado(PALABRA_ENTIDAD, ENTIDAD_NO_RECIBE_BALAS)) return;
    // A hiding place is hit only for what hides in it on another side than the shooter's.
    const int32_t bando = tirador != nullptr ? tirador->GetBandoActual() : BANDO_NEUTRAL;
    if (victima->GetTipoCompor() == TIPO_COMPOR_ESCONDITE &&
        !ComporEscondite::TieneEscondidoDeOtroBando(victima, bando))
        return;
    if (victima->GetTipoCompor() == TIPO_COMPOR_ESCONDITE_FOSA &&
        !ComporEsconditeFosa::TieneEscondidoDeOtroBando(victima, bando))
        return;
    if (golpeHecho != 0) return;
    DescImpacto descriptor;
    descriptor.Inicializa(codigoImpacto);
    if (conValor != 0) descriptor.SetValor(valor);
    ImpactoBicho parametro;
    parametro.fuente = desdeVentana != 0 ? nullptr : tirador;
    parametro.dummyFuente = desdeVentana != 0 && tirador != nullptr ? tirador->GetDummy() : nullptr;
    parametro.descriptor = &descriptor;
    if (tirador != nullptr) {
        const Vector3D& p = tirador->GetPosicion();
        parametro.x = p.x;
        parametro.y = p.y;
        parametro.z = p.z;
        parametro.poligono = tirador->GetPoligono();
    }
    victima->RecibeEvento(EVENTO_IMPACTO, &parametro);
    golpeHecho = 1;
}

int32_t ImpactoBala::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) {
        efecto.reset();
        codigoImpacto = ticksRestantes = 0;
    }
    if (ImpactoBase::Serializa(d, f) != 0) return 1;
    if (configurado == 0) return 0;
    const bool fallo = GrabaCargaValor(d, &codigoImpacto, f) != 0 || GrabaCargaValor(d, &ticksRestantes, f) != 0 ||
                       (d == CARGA && (codigoImpacto < 0 || codigoImpacto >= NUM_PLANTILLAS_IMPACTO ||
                                       ticksRestantes < 0 || ticksRestantes > TICKS_VIDA_GRAFICO));
    if (fallo && d == CARGA) configurado = 0;
    return fallo ? 1 : 0;
}

// ---- Whom each class may hurt ----

bool ImpactoBala1::PuedeDanar(const Bicho* b) const
{
    const int32_t actual = b->GetBandoActual();
    return (actual == BANDO_ALEMAN || actual == BANDO_NEUTRAL) && b->GetBandoDefinido() != BANDO_ALIADO;
}

bool ImpactoBala2::PuedeDanar(const Bicho* b) const
{
    const int32_t actual = b->GetBandoActual();
    return actual == BANDO_ALIADO || actual == BANDO_NEUTRAL;
}

bool ImpactoBala3::PuedeDanar(const Bicho* b) const { return b->GetBandoActual() == BANDO_ALEMAN; }

ImpactoBase* CreaImpactoPorTipo(int32_t tipo)
{
    switch (tipo) {
    case 0: return new (std::nothrow) ImpactoBala1;
    case 1: return new (std::nothrow) ImpactoBala2;
    case 2: return new (std::nothrow) ImpactoBala3;
    default: return nullptr;
    }
}
