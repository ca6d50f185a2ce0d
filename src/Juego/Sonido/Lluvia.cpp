#include "Juego/Sonido/Lluvia.h"

#include "Juego/Sonido/ServiciosAudio.h"
#include "data/GrabaCarga.h"
#include "sound/GestorDatosSonido.h"
#include "sound/GestorSndFis.h"

namespace {

const float INTENSIDAD_NIEVE[Lluvia::PUNTOS_INTENSIDAD] = {0.6f, 0.4f, 0.6f, 0.5f, 0.5f, 1.0f, 1.0f, 0.9f, 0.7f, 0.6f,
                                                           0.2f, 0.3f, 0.8f, 0.5f, 0.6f, 0.3f, 0.5f, 0.6f, 0.9f, 0.6f,
                                                           0.3f, 0.2f, 0.3f, 0.2f, 0.5f, 0.1f, 0.7f, 1.0f, 1.0f, 0.6f,
                                                           1.0f, 0.5f, 0.2f, 0.4f, 0.3f, 0.7f, 0.6f, 0.4f, 0.5f, 0.6f};
const float INTENSIDAD_LLUVIA[Lluvia::PUNTOS_INTENSIDAD] = {0.0f, 0.6f, 0.5f, 0.6f, 0.5f, 1.0f, 1.0f, 0.9f, 0.7f, 0.6f,
                                                            0.2f, 0.3f, 0.8f, 0.5f, 0.6f, 0.3f, 0.5f, 0.6f, 0.9f, 0.6f,
                                                            0.3f, 0.2f, 0.3f, 0.2f, 0.5f, 0.1f, 0.7f, 1.0f, 1.0f, 0.6f,
                                                            1.0f, 0.5f, 0.2f, 0.4f, 0.3f, 0.7f, 0.6f, 0.4f, 0.5f, 0.6f};
const float VIENTO_LLUVIA[Lluvia::PUNTOS_VIENTO] = {
    0.4f,  0.7f,  0.6f,  0.4f,  0.6f,  0.9f,  0.6f,  0.8f,  1.0f,  1.0f,  1.0f,  1.0f,  0.6f,  1.0f,  1.0f,  1.0f,
    0.7f,  0.5f,  0.4f,  0.2f,  0.1f,  0.6f,  0.9f,  0.5f,  0.5f,  0.4f,  0.1f,  -0.2f, -0.3f, -0.5f, -0.9f, -0.5f,
    -0.5f, -0.5f, -0.8f, -1.0f, -0.6f, -0.5f, -0.8f, -0.4f, -0.3f, -0.9f, -0.5f, -0.7f, -0.8f, -0.4f, -0.5f, 0.8f,
    0.5f,  0.3f,  0.4f,  0.7f,  0.2f,  0.5f,  0.5f,  0.7f,  0.3f,  0.9f,  0.5f,  0.5f,  0.9f,  0.4f,  0.5f,  0.7f,
    0.6f,  0.2f,  0.6f,  0.5f,  0.8f,  0.3f,  0.9f,  0.5f,  0.6f,  0.2f,  0.1f,  0.5f,  0.4f,  0.7f,  0.8f,  0.5f};
const float VIENTO_NIEVE[Lluvia::PUNTOS_VIENTO] = {
    0.3f,  0.7f,  0.6f,  0.4f,  0.6f,  0.9f,  0.6f,  0.8f,  1.0f,  1.0f,  1.0f,  1.0f,  0.6f,  1.0f,  1.0f,  1.0f,
    0.7f,  0.5f,  0.3f,  0.2f,  0.1f,  0.6f,  0.9f,  0.5f,  0.5f,  0.2f,  0.1f,  -0.2f, -0.3f, -0.5f, -0.9f, -0.5f,
    -0.5f, -0.5f, -0.8f, -1.0f, -0.6f, -0.5f, -0.8f, -0.4f, -0.3f, -0.9f, -0.5f, -0.7f, -0.8f, -0.4f, -0.5f, 0.8f,
    0.5f,  0.3f,  0.4f,  0.7f,  0.2f,  0.5f,  0.5f,  0.7f,  0.3f,  0.9f,  0.3f,  0.5f,  0.9f,  0.4f,  0.5f,  0.7f,
    0.6f,  0.2f,  0.6f,  0.5f,  0.8f,  0.3f,  0.9f,  0.5f,  0.6f,  0.2f,  0.1f,  0.5f,  0.4f,  0.7f,  0.8f,  0.5f};

const char* const CODIGOS_TRUENO[4] = {nullptr, "TRN1", "TRN2", "TRN3"};

GestorSndFis* Gestor() { return GetGestorSndFisMundo(); }

uint32_t Codigo(const char* c) { return GestorDatosSonido::Codigo(c); }

int32_t GrabaCargaCurva(int32_t direccion, CurvaLluvia* c, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &c->siguiente, flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &c->anterior, flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &c->parametro, flujo) != 0) return 1;
    return GrabaCargaValor(direccion, &c->valor, flujo);
}

bool CursorValido(const CurvaLluvia& c, int32_t largo)
{
    return c.siguiente >= 1 && c.siguiente < largo && c.anterior >= 0 && c.anterior < largo;
}

}  // namespace

const Lluvia::TruenoTormenta Lluvia::TORMENTA[NUM_TRUENOS_TORMENTA] = {{1500, "TRN1", 0.6f, 1.0f},
                                                                       {2750, "TRN2", 0.7f, 0.8f},
                                                                       {3750, "TRN3", 0.8f, 0.6f},
                                                                       {4500, "TRN1", 0.9f, 0.4f},
                                                                       {5000, "TRN2", 1.0f, 0.2f}};

const int8_t Lluvia::TRUENOS[PUNTOS_INTENSIDAD] = {1, 3, 0, 0, 0, 2, 1, 0, 3, 0, 0, 0, 1, 3, 0, 0, 2, 0, 1, 0,
                                                   0, 0, 3, 0, 3, 0, 0, 1, 2, 0, 1, 0, 0, 2, 0, 1, 0, 0, 3, 0};

bool CurvaLluvia::Avanza(const float* tabla, int32_t largo, float paso)
{
    bool movida = false;
    parametro += paso;
    if (parametro >= 1.0f) {
        parametro = 0.0f;
        anterior = siguiente;
        siguiente = siguiente + 1 >= largo ? 1 : siguiente + 1;
        movida = true;
    }
    valor = (1.0f - parametro) * tabla[anterior] + parametro * tabla[siguiente];
    return movida;
}

// ---- Set-up ---------------------------------------------------------------------------------

int32_t Lluvia::Inicializa(int32_t nuevoEscenario, bool nuevoEnBriefing)
{
    contador = 0;
    tipo = TIPO_NINGUNO;
    tablaIntensidad = tablaViento = nullptr;
    CurvaLluvia::Inicializa(curvaIntensidad);
    CurvaLluvia::Inicializa(curvaViento);
    datos = GEDatosClima();
    escenario = nuevoEscenario;
    enBriefing = nuevoEnBriefing ? 1 : 0;
    manejadorLluvia = -1;
    inicioLluvia = INICIO_LLUVIA;
    activo = 1;
    precargado = 0;
    inicializado = 1;
    return 0;
}

void Lluvia::Inicializa(int32_t nuevoEscenario, bool nuevoEnBriefing, int32_t nuevoTipo)
{
    Inicializa(nuevoEscenario, nuevoEnBriefing);
    SetTipo(nuevoTipo);
}

int32_t Lluvia::SetTipo(int32_t nuevoTipo)
{
    tipo = nuevoTipo;
    if (tipo == TIPO_NIEVE) {
        tablaIntensidad = INTENSIDAD_NIEVE;
        tablaViento = VIENTO_NIEVE;
    } else if (tipo == TIPO_LLUVIA) {
        tablaIntensidad = INTENSIDAD_LLUVIA;
        tablaViento = VIENTO_LLUVIA;
    } else {
        tablaIntensidad = tablaViento = nullptr;
    }
    return 0;
}

void Lluvia::Para()
{
    if (!activo) return;
    curvaIntensidad.valor = 0.0f;
    datos.intensidad = 0.0f;
    activo = 0;
}

void Lluvia::ReiniciaCurvas()
{
    tipo = TIPO_NINGUNO;
    tablaIntensidad = tablaViento = nullptr;
    CurvaLluvia::Inicializa(curvaIntensidad);
    CurvaLluvia::Inicializa(curvaViento);
}

// ---- Per tick -------------------------------------------------------------------------------

void Lluvia::Actualiza()
{
    if (!inicializado) return;
    if (GetServiciosAudio().GetTipoPantalla() == PANTALLA_FICHEROS && !enBriefing) return;
    if (!activo) {
        ParaLluvia();
        return;
    }
    Avanza();
}

void Lluvia::Avanza()
{
    // A counter read from a saved game may stand anywhere: it wraps rather than overflows.
    contador = int32_t(uint32_t(contador) + 1u);
    if (tipo == TIPO_NIEVE)
        AvanzaCurvas();
    else if (tipo == TIPO_LLUVIA)
        ActualizaTormenta();
}

bool Lluvia::AvanzaCurvas()
{
    if (tablaIntensidad == nullptr || tablaViento == nullptr) return false;
    const bool movida = curvaIntensidad.Avanza(tablaIntensidad, PUNTOS_INTENSIDAD, PASO_INTENSIDAD);
    curvaViento.Avanza(tablaViento, PUNTOS_VIENTO, PASO_VIENTO);
    datos.intensidad = curvaIntensidad.valor;
    datos.viento = curvaViento.valor;
    return movida;
}

void Lluvia::ActualizaTormenta()
{
    GestorSndFis* g = Gestor();
    if (!precargado && g != nullptr) {
        for (const char* c : {"LLV1", "TRN1", "TRN2", "TRN3"}) g->PrecargaSonido(Codigo(c));
        precargado = 1;
    }
    const bool visto = GetServiciosAudio().GetEscenarioActivo() == escenario;
    if (contador < inicioLluvia) {
        if (!visto || g == nullptr) return;
        for (const TruenoTormenta& t : TORMENTA)
            if (t.tick == contador) g->Reproduce(Codigo(t.codigo), escenario, t.volumen, t.pan, GRUPO);
        return;
    }
    const bool movida = AvanzaCurvas();
    if (!visto) {
        ParaLluvia();
        return;
    }
    const int64_t c = int64_t(inicioLluvia) - contador + 150;
    const float f = c > 0 ? 1.0f - 0.005f * float(c) : 1.0f;
    const float intensidad = curvaIntensidad.valor;
    const float nivel = f * (0.3f * intensidad + 0.7f);
    if (movida && g != nullptr) {
        const int32_t trueno = TRUENOS[curvaIntensidad.anterior];
        if (trueno >= 1 && trueno <= 3)
            g->Reproduce(Codigo(CODIGOS_TRUENO[trueno]), escenario, 1.0f, curvaViento.valor, GRUPO);
    }
    if (nivel > 0.0f) {
        const float frecuencia = 0.6f * intensidad + 0.7f;
        if (manejadorLluvia == -1) IniciaLluvia(nivel);
        SetVolumenFrecuencia(nivel, frecuencia);
    } else {
        ParaLluvia();
    }
}

void Lluvia::IniciaLluvia(float volumen)
{
    GestorSndFis* g = Gestor();
    const int32_t h = g != nullptr ? g->ReproduceRegistrado(Codigo("LLV1"), escenario, volumen, 0.0f, GRUPO) : 0;
    // A loop that did not start leaves no handle, so the next step tries again.
    manejadorLluvia = h != 0 ? h : -1;
}

void Lluvia::SetVolumenFrecuencia(float volumen, float frecuencia)
{
    GestorSndFis* g = Gestor();
    if (g == nullptr || manejadorLluvia == -1) return;
    g->SetVolumen(manejadorLluvia, volumen);
    g->SetFrecuencia(manejadorLluvia, frecuencia);
}

void Lluvia::ParaLluvia()
{
    if (manejadorLluvia == -1) return;
    if (GestorSndFis* g = Gestor()) g->Para(manejadorLluvia);
    manejadorLluvia = -1;
}

// ---- Saved games ----------------------------------------------------------------------------

int32_t Lluvia::GrabaCarga(int32_t direccion, FlujoGrabaCarga*)
{
    if (direccion) return 0;
    precargado = 0;
    SetTipo(tipo);
    return 0;
}

int32_t Lluvia::GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) ReiniciaCurvas();
    if (GrabaCargaValor(direccion, &inicializado, flujo) != 0) return 1;
    if (!inicializado) return 0;
    int32_t* enteros[] = {&contador, &tipo, &escenario, &manejadorLluvia, &inicioLluvia};
    int32_t error = 0;
    for (int32_t* e : enteros)
        if (!error) error = GrabaCargaValor(direccion, e, flujo);
    if (!error) error = GrabaCargaValor(direccion, &activo, flujo);
    if (!error) error = GrabaCargaValor(direccion, &enBriefing, flujo);
    if (!error) error = GrabaCargaCurva(direccion, &curvaIntensidad, flujo);
    if (!error) error = GrabaCargaCurva(direccion, &curvaViento, flujo);
    if (!error) error = GrabaCarga(direccion, flujo);
    // Cursors that point outside their tables would be read past them.
    if (!error && !direccion && tablaIntensidad != nullptr &&
        (!CursorValido(curvaIntensidad, PUNTOS_INTENSIDAD) || !CursorValido(curvaViento, PUNTOS_VIENTO)))
        error = 1;
    if (error) {
        if (!direccion) ReiniciaCurvas();
        inicializado = 0;
        return 1;
    }
    if (!direccion) {
        activo = activo ? 1 : 0;
        enBriefing = enBriefing ? 1 : 0;
        datos.intensidad = curvaIntensidad.valor;
        datos.viento = curvaViento.valor;
    }
    return 0;
}

ClimaEscenario* CreaLluvia(void*) { return new Lluvia; }
