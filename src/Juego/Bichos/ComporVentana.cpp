#include "Juego/Bichos/ComporVentana.h"

#include <cmath>
#include <cstring>
#include <string>
#include <memory>
#include <new>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/CamposCompor.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ServiciosAcciones.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/CuerpoBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/LinExtru.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Registros/Registros.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "data/ParGlobal.h"

namespace {

// The owner's words the window writes: its passage bit among the perception flags, its grenadier
// interest bit in the second perception word, and its object mask bits (a window; "MIRA"; "SALTA").
constexpr PalabraEstadoBicho PALABRA_PERCEPCION = PALABRA_COMPOR_5;
constexpr PalabraEstadoBicho PALABRA_PERCEPCION_B = PALABRA_COMPOR_8;
constexpr uint32_t PERCEPCION_PASO = 0x40;
constexpr uint32_t PERCEPCION_B_INTERES_GRANADEROS = 0x10;
constexpr uint32_t MASCARA_B_VENTANA = 0x10;
constexpr uint32_t MASCARA_B_VENTANA_MIRA = 0x8;
constexpr uint32_t MASCARA_B_VENTANA_SALTA = 0x20;

constexpr int32_t DURACION_INTERES_DEFECTO = 20;
// The storey heights a scenario gives its windows.
constexpr int32_t NUM_PISOS_VENTANA = 3;
constexpr int32_t TAM_NOMBRE_ESCENARIO = 32;
// The outside ground: how far out it is first looked for, and further out when the floor there
// lies too far down; how far the walk over unwalkable floor may go on.
constexpr float ALCANCE_SUELO = 38.5f;
constexpr float ALCANCE_SUELO_LEJOS = 53.5f;
constexpr float CAIDA_SUELO_LEJOS = 50.0f;
constexpr float RECORRIDO_SUELO_CUADRADO = 1600.0f;
// The ladder and hook points: the step-off distance, and how far below the exit it is grounded.
constexpr float DISTANCIA_ESCALA = 12.0f;
constexpr float BAJADA_ESCALA = 50.0f;
constexpr float LIMITE_MARCO = 50.0f;
// The effects of an explosion at the other side: raised by this much over the window.
constexpr float ALTURA_EXPLOSION_VENTANA = 55.0f;
constexpr float ALTURA_EXPLOSION_CLON = 10.0f;
constexpr int32_t IMPACTO_EXPLOSION = 8;

float Radianes(uint32_t angulo)
{
    return static_cast<float>(static_cast<double>(angulo) * GRADOS_POR_UNIDAD * M_PI / 180.0);
}

bool Vector(const NodoDatos& nodo, const char* clave, Vector3D& v)
{
    if (nodo.GetHijo(clave) == nullptr) return false;
    float p[3] = {};
    nodo.GetVector3(clave, p, 0.0f, 0.0f, 0.0f);
    v = {p[0], p[1], p[2]};
    return true;
}

PoligonoMapa* SueloEn(int32_t escenario, const Vector3D& p)
{
    const GeometriaEscenario* g = escenario >= 0 ? GetGeometriaEscenarioMundoEnCurso(escenario) : nullptr;
    if (g == nullptr) return nullptr;
    PoligonoMapa* bajo = g->GetPoligonoBajoPunto(p.x, p.y, p.z);
    return bajo != nullptr ? bajo : g->GetPoligonoEnPunto(p.x, p.y);
}

PosMundo EnSuelo(int32_t escenario, const Vector3D& p) { return {p.x, p.y, p.z, SueloEn(escenario, p)}; }

// The storey of a window whose peek reference stands at that height: the first of the exit
// scenario's three storey heights that reaches it, 3 above them all; 0 without the scenario.
int32_t PisoDe(int32_t escenario, float altura)
{
    ListaEscenarios* escenarios = escenario >= 0 ? GetEscenariosMundoEnCurso() : nullptr;
    const Escenario* e = escenarios != nullptr ? escenarios->GetEscenario(escenario) : nullptr;
    if (e == nullptr) return 0;
    for (int32_t i = 0; i < NUM_PISOS_VENTANA; ++i)
        if (e->alturasVisionDummys[i] >= altura) return i;
    return NUM_PISOS_VENTANA;
}

Vector3D PuntoDe(const PosMundo& p) { return {p.x, p.y, p.z}; }

bool Andable(const PoligonoMapa* p) { return p != nullptr && p->IsTransitable(); }

GeometriaEscenario* GeometriaDe(const PoligonoMapa* p) { return p != nullptr ? p->geometria : nullptr; }

// From `desde` on its polygon towards `hasta`: the end when the way is free, else the last free
// point before what stops it, with the polygon reached.
PosMundo Avanza(const PosMundo& desde, const Vector3D& hasta)
{
    GeometriaEscenario* g = GeometriaDe(desde.poligono);
    if (g == nullptr) return desde;
    PoligonoMapa* salida = nullptr;
    Vector3D punto = hasta;
    g->MueveHastaSimple(PuntoDe(desde), hasta, desde.poligono, LIMITE_MARCO, LIMITE_MARCO, &salida, &punto, nullptr);
    if (salida == nullptr) return desde;
    return {punto.x, punto.y, salida->GetAlturaEn(punto.x, punto.y), salida};
}

int32_t GrabaPos(int32_t d, PosMundo& p, FlujoGrabaCarga* f)
{
    Vector3D v = PuntoDe(p);
    if (GrabaCargaPosMundo(d, &v, &p.poligono, f) != 0) return 1;
    p.x = v.x, p.y = v.y, p.z = v.z;
    return 0;
}

int32_t GrabaVector(int32_t d, Vector3D& v, FlujoGrabaCarga* f) { return GrabaCargaValores(d, f, &v.x, &v.y, &v.z); }

int32_t GrabaPunto(int32_t d, PosMundo& p, FlujoGrabaCarga* f) { return GrabaCargaValores(d, f, &p.x, &p.y, &p.z); }

}  // namespace

// ---- The record ------------------------------------------------------------------------------------

DatosVentana* DatosDeVentana(const Bicho* bicho)
{
    if (bicho == nullptr || bicho->GetTipoCompor() != TIPO_COMPOR_VENTANA) return nullptr;
    return static_cast<DatosVentana*>(bicho->GetDatosTipo());
}

void AbrePuertaVentana(const Bicho* ventana)
{
    if (DatosVentana* d = DatosDeVentana(ventana)) d->Abre();
}

void CierraPuertaVentana(const Bicho* ventana)
{
    if (DatosVentana* d = DatosDeVentana(ventana)) d->Cierra();
}

DatosVentana* DatosVentana::GetEnlazada() const { return DatosDeVentana(enlazada); }

bool DatosVentana::IsAbierta() const
{
    const DatosVentana* otra = GetEnlazada();
    return abierta != 0 || segundaFlag != 0 || (otra != nullptr && (otra->abierta != 0 || otra->segundaFlag != 0));
}

void DatosVentana::Abre()
{
    if (IsAbierta()) return;
    abierta = 1;
    if (dueno != nullptr) QuitaBichoListasMundo(dueno, LISTA_SELE);
    if (DatosVentana* otra = GetEnlazada()) {
        otra->abierta = 1;
        if (otra->dueno != nullptr) QuitaBichoListasMundo(otra->dueno, LISTA_SELE);
    }
}

void DatosVentana::Cierra()
{
    if (!IsAbierta()) return;
    abierta = 0;
    if (dueno != nullptr) AnadeBichoListasMundoEnCurso(dueno, LISTA_SELE);
    if (DatosVentana* otra = GetEnlazada()) {
        otra->abierta = 0;
        if (otra->dueno != nullptr) AnadeBichoListasMundoEnCurso(otra->dueno, LISTA_SELE);
    }
}

bool DatosVentana::IsEscalaDesenrollable() const { return puedeDesenrollarEscala != 0 && Andable(pieEscala.poligono); }

bool DatosVentana::IsGanchoColgable() const { return conGancho != 0 && Andable(puntoGancho.poligono); }

bool DatosVentana::IsGanchoAlcanzable() const
{
    return IsGanchoColgable() && dueno != nullptr && std::fabs(puntoGancho.z - dueno->GetPosicion().z) < ALCANCE_GANCHO;
}

// ---- The facade it sits on ------------------------------------------------------------------------

namespace {

// Below the frame centre, on the facade: how far down the two facade points lie.
constexpr float BAJADA_PUNTO_FACHADA_1 = 29.9f;
constexpr float BAJADA_PUNTO_FACHADA_2 = 44.29f;

// The point projected onto the facade's base line, at height `z`.
Vector3D SobreFachada(const DescripcionFachada& f, float x, float y, float z)
{
    float a[2], c[2];
    f.GetBase2d(a, c);
    const float dx = c[0] - a[0], dy = c[1] - a[1];
    const float largo = dx * dx + dy * dy;
    const float t = largo > 0.0f ? ((x - a[0]) * dx + (y - a[1]) * dy) / largo : 0.0f;
    return {a[0] + t * dx, a[1] + t * dy, z};
}

void CalculaPuntosFachada(DatosVentana& d, const DatosVentana& conMarco, DescripcionFachada& f)
{
    const Vector3D centro{0.5f * (conMarco.marco1.x + conMarco.marco2.x),
                          0.5f * (conMarco.marco1.y + conMarco.marco2.y),
                          0.5f * (conMarco.marco1.z + conMarco.marco2.z)};
    d.puntosFachada[0] = SobreFachada(f, centro.x, centro.y, centro.z - BAJADA_PUNTO_FACHADA_1);
    Vector3D segundo = SobreFachada(f, centro.x, centro.y, centro.z - BAJADA_PUNTO_FACHADA_2);
    // A floor just under the window (a sill or a ledge) is where the climber stands.
    if (const PoligonoMapa* suelo = GetPoligonoBajoPuntoMundo(f.escenario, {segundo.x, segundo.y, centro.z})) {
        const float h = suelo->GetAlturaEn(segundo.x, segundo.y);
        if (h > segundo.z && h < segundo.z + BAJADA_PUNTO_FACHADA_2) segundo.z = h;
    }
    d.puntosFachada[1] = segundo;
}

}  // namespace

void AvisaVentanaDeFachada(Bicho* ventana, DescripcionFachada* fachada)
{
    DatosVentana* d = DatosDeVentana(ventana);
    if (d == nullptr || fachada == nullptr) return;
    DatosVentana* otra = d->GetEnlazada();
    const DatosVentana* conMarco = d->conMarco ? d : (otra != nullptr && otra->conMarco ? otra : nullptr);
    for (DatosVentana* r : {d, otra}) {
        if (r == nullptr) continue;
        r->idFachada = fachada->id;
        r->fachada = fachada;
        if (conMarco != nullptr) CalculaPuntosFachada(*r, *conMarco, *fachada);
    }
    // The side on the facade (the clone, standing outside) is entered from the facade below the
    // window; the side inside climbs out through it onto the same point.
    DatosVentana* fuera = d->esVentana == 0 ? d : otra;
    DatosVentana* dentro = d->esVentana == 0 ? otra : d;
    if (fuera != nullptr && conMarco != nullptr) {
        fuera->accesoFachada = 1;
        fuera->entradaFachada = fuera->puntosFachada[1];
        fuera->puntoExterior = fuera->puntosFachada[1];
    }
    if (dentro != nullptr && fuera != nullptr) dentro->parteExterior = fuera->dueno;
}

// ---- Configuration ---------------------------------------------------------------------------------

void ComporVentana::LimpiaCampos()
{
    std::memset(nombreCable, 0, sizeof nombreCable);
    std::memset(nombreCanalon, 0, sizeof nombreCanalon);
    clonar = clonPuedeMirar = clonAnguloForzado = clonPuedeColarse = 0;
    enListas = salidaPendiente = 0;
    clonPuedeColgarGancho = clonTieneSuelo = clonSinDummys = 0;
    ticksInteres = 0;
    duracionInteres = DURACION_INTERES_DEFECTO;
    clonMejorAngulo = 0;
    datos = DatosVentana{};
    datos.esVentana = 1;
    datos.puedeDesenrollarEscala = 1;
    datos.idFachada = -1;
    usuarios.clear();
    recientes.clear();
}

int32_t ComporVentana::Inicializa(const NodoDatos* nodo)
{
    if (Compor::Inicializa(nodo) != 0) return 1;
    LimpiaCampos();
    if (nodo == nullptr) return 0;
    DatosVentana& v = datos;

    if (const NodoDatos* pos = nodo->GetHijo("POS")) {
        char escena[TAM_NOMBRE_ESCENARIO + 1] = {};
        pos->GetCadena("ESC", escena, sizeof escena, "");
        v.escenaSalida = GetNumEscenarioMundo(escena);
        Vector3D salida;
        Vector(*pos, "XYZ", salida);
        v.salida = EnSuelo(v.escenaSalida, salida);
        v.puntoSalto = v.salida;
        if (const NodoDatos* a = nodo->GetHijo("ANGULO")) v.angulo = a->ComoAngulo();
        if (const NodoDatos* a = nodo->GetHijo("MEJOR_ANGULO")) {
            v.mejorAnguloDado = 1;
            v.mejorAnguloForzado = nodo->GetBool("MEJOR_ANGULO_FORZADO", false) ? 1 : 0;
            v.mejorAngulo = a->ComoAngulo();
        }
        v.salidaDada = 1;
    }
    if (const NodoDatos* marco = nodo->GetHijo("MARCO_VENTANA")) {
        if (marco->GetHijo("MARCO_P1") != nullptr && marco->GetHijo("MARCO_P2") != nullptr &&
            marco->GetHijo("ALTURA_MARCO") != nullptr) {
            Vector(*marco, "MARCO_P1", v.marco1);
            Vector(*marco, "MARCO_P2", v.marco2);
            v.alturaMarco = marco->GetFloat("ALTURA_MARCO", 1.0f);
            v.conMarco = 1;
        }
    }
    if (Vector(*nodo, "POS_REF_ASOMADO", v.refAsomado)) v.refAsomadoDada = 1;
    clonar = nodo->GetBool("CLONAR", false) ? 1 : 0;
    if (clonar) {
        if (const NodoDatos* a = nodo->GetHijo("MEJOR_ANGULO_CLON")) clonMejorAngulo = a->ComoAngulo();
        clonPuedeMirar = nodo->GetBool("SE_PUEDE_MIRAR_DESDE_CLON", false) ? 1 : 0;
        clonPuedeColarse = nodo->GetBool("PUEDEN_COLARSE_DESDE_CLON", false) ? 1 : 0;
        clonAnguloForzado = nodo->GetBool("MEJOR_ANGULO_FORZADO_CLON", false) ? 1 : 0;
        clonPuedeColgarGancho = nodo->GetBool("CLON_PUEDE_COLGAR_GANCHO", false) ? 1 : 0;
        clonTieneSuelo = nodo->GetBool("CLON_TIENE_SUELO", false) ? 1 : 0;
        clonSinDummys = nodo->GetBool("CLON_NO_DIBUJA_DUMMYS", false) ? 1 : 0;
    }
    v.puedeDesenrollarEscala = nodo->GetBool("PUEDE_DESENROLLAR_ESCALA", true) ? 1 : 0;
    if (nodo->GetBool("MIRA", false)) v.banderas |= BANDERA_VENTANA_MIRA;
    if (nodo->GetBool("TIENE_SUELO", false)) v.banderas |= BANDERA_VENTANA_TIENE_SUELO;
    if (nodo->GetBool("NO_DIBUJA_DUMMYS", false)) v.banderas |= BANDERA_VENTANA_SIN_DUMMYS;
    v.pintaDummy = nodo->GetBool("SIN_DUMMY", false) ? 0 : 1;
    if (nodo->GetBool("PASA", false)) {
        v.banderas |= BANDERA_VENTANA_PASA;
        if (nodo->GetHijo("SOLO_CANIJOS") != nullptr) v.soloCanijos = nodo->GetBool("SOLO_CANIJOS", false) ? 1 : 0;
        v.colarse = nodo->GetBool("COLARSE", false) ? 1 : 0;
        if (nodo->GetBool("SALTA", false)) {
            v.banderas |= BANDERA_VENTANA_SALTA;
            Vector3D p;
            if (Vector(*nodo, "XYZ_EMPIEZA_SALTO", p)) {
                v.inicioSaltoDado = 1;
                v.inicioSalto = {p.x, p.y, p.z, nullptr};
            }
            if (Vector(*nodo, "XYZ_SALTO", p)) v.puntoSalto = EnSuelo(v.escenaSalida, p);
            if (Vector(*nodo, "POS_CANALON", p)) {
                v.puntoCanalon = EnSuelo(v.escenaSalida, p);
                nodo->GetCadena("CANALON", nombreCanalon, sizeof nombreCanalon, "");
            }
            nodo->GetCadena("CABLE", nombreCable, sizeof nombreCable, "");
        }
    }
    if (g_ParGlobal != nullptr) {
        static const int32_t indice = g_ParGlobal->BuscaDato("TICKS_VENTANA_INTERESANTE_GRANADEROS");
        duracionInteres = g_ParGlobal->GetDatoInt(indice, DURACION_INTERES_DEFECTO);
    }
    v.piso = PisoDe(v.escenaSalida, v.refAsomado.z);
    return 0;
}

// ---- Binding ---------------------------------------------------------------------------------------

void ComporVentana::Publica()
{
    if (dueno == nullptr) return;
    dueno->SetTipoCompor(TIPO_COMPOR_VENTANA, &datos);
    datos.dueno = dueno;
    // The jump start point lies in the window's own scenario.
    if (datos.inicioSaltoDado && datos.inicioSalto.poligono == nullptr)
        datos.inicioSalto.poligono = SueloEn(dueno->GetEscenario(), PuntoDe(datos.inicioSalto));
}

int32_t ComporVentana::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    Publica();
    dueno->PonEstado(PALABRA_PERCEPCION, PERCEPCION_PASO);
    uint32_t mascara = MASCARA_B_VENTANA;
    if (datos.banderas & BANDERA_VENTANA_MIRA) mascara |= MASCARA_B_VENTANA_MIRA;
    if (datos.banderas & BANDERA_VENTANA_SALTA) mascara |= MASCARA_B_VENTANA_SALTA;
    dueno->PonEstado(PALABRA_COMPOR_2, mascara);
    return 0;
}

void ComporVentana::QuitaDueno()
{
    if (dueno != nullptr) {
        dueno->SetTipoCompor(0, nullptr);
        dueno->QuitaEstado(PALABRA_COMPOR_2, 0xFFFFFFFFu);
        dueno->QuitaEstado(PALABRA_PERCEPCION, PERCEPCION_PASO);
    }
    datos.dueno = nullptr;
    Compor::QuitaDueno();
}

// ---- Entering the world ----------------------------------------------------------------------------

void ComporVentana::PostActualiza()
{
    if (dueno == nullptr) return;
    dueno->ActualizaZonaSeleccion();
    if (clonar) CreaClon();
    if (datos.banderas & BANDERA_VENTANA_SALTA) {
        ServiciosFachada& s = GetServiciosFachada();
        datos.cable = nombreCable[0] != '\0' ? s.BuscaCable(nombreCable) : nullptr;
        datos.canalon = nombreCanalon[0] != '\0' ? s.BuscaCable(nombreCanalon) : nullptr;
        if (BuscaSueloExterior()) datos.banderas |= BANDERA_VENTANA_IMPULSO;
    }
    if (datos.puedeDesenrollarEscala) CalculaPuntosEscala();
    if (clonar && clonPuedeColgarGancho) CalculaPuntosGanchoClon();
}

void ComporVentana::CreaClon()
{
    // The clone is named after its window, cut to fit a name.
    const std::string nombre = ("C_" + std::string(dueno->GetNombre())).substr(0, TAM_NOMBRE_ENTIDAD - 1);
    std::unique_ptr<Bicho> clon(new (std::nothrow) Bicho);
    if (clon == nullptr || clon->Crea(nombre.c_str(), "NEUTRAL", "TVEN", nullptr) != 0) return;
    datos.enlazada = clon.get();
    clon->SetEscenario(datos.escenaSalida);
    clon->SetPosicion(PuntoDe(datos.salida), datos.salida.poligono, datos.angulo);
    if (const VolumenColision* propio = dueno->GetVolumenColision()) {
        auto* cilindro = new (std::nothrow) Cilindro;
        if (cilindro != nullptr) {
            cilindro->SetCilindro(propio->GetAltura(), propio->radio);
            clon->SetVolumenColision(cilindro);
        }
    }
    if (datos.conMarco) {
        // The frame seen from the clone: its half-widths and how far behind the clone it stands.
        const float a = Radianes(datos.angulo);
        const float cx = std::cos(a), cy = std::sin(a);
        const auto lateral = [&](const Vector3D& p) {
            return -(p.x - datos.salida.x) * cy + (p.y - datos.salida.y) * cx;
        };
        const auto atras = [&](const Vector3D& p) {
            return -((p.x - datos.salida.x) * cx + (p.y - datos.salida.y) * cy);
        };
        auto* zona = dynamic_cast<LinExtru*>(RegistroFormasVolumen::CreaPorNombre("LinExtru"));
        if (zona != nullptr) {
            zona->SetLinExtru(datos.alturaMarco, std::fabs(lateral(datos.marco1)), std::fabs(lateral(datos.marco2)),
                              std::fmin(datos.marco1.z, datos.marco2.z) - datos.salida.z,
                              0.5f * (atras(datos.marco1) + atras(datos.marco2)), static_cast<int32_t>(datos.angulo),
                              true);
            clon->SetZonaSeleccion(zona);
        }
    }
    std::unique_ptr<Compor> nuevo(RegistroCompor::CreaPorNombre("ComporVentana"));
    auto* compor = dynamic_cast<ComporVentana*>(nuevo.get());
    if (compor == nullptr || compor->InicializaDefecto() != 0) {
        datos.enlazada = nullptr;
        return;
    }
    compor->LimpiaCampos();
    DatosVentana& c = compor->datos;
    if (clonPuedeMirar) c.banderas |= BANDERA_VENTANA_MIRA;
    if (clonPuedeColarse) c.banderas |= BANDERA_VENTANA_PASA;
    if (clonTieneSuelo) c.banderas |= BANDERA_VENTANA_TIENE_SUELO;
    if (clonSinDummys) c.banderas |= BANDERA_VENTANA_SIN_DUMMYS;
    c.salida = {dueno->GetPosicion().x, dueno->GetPosicion().y, dueno->GetPosicion().z, dueno->GetPoligono()};
    c.escenaSalida = dueno->GetEscenario();
    c.puntoSalto = c.salida;
    c.angulo = dueno->GetAngulo();
    c.abierta = 0;
    c.mejorAnguloDado = 1;
    c.mejorAngulo = clonMejorAngulo;
    c.mejorAnguloForzado = clonAnguloForzado;
    c.colarse = clonPuedeColarse;
    c.esVentana = 0;
    c.salidaDada = 1;
    c.pintaDummy = 0;
    c.idFachada = datos.idFachada;
    c.fachada = datos.fachada;
    c.enlazada = dueno;
    c.conGancho = clonPuedeColgarGancho;
    if (c.conGancho && datos.salida.poligono != nullptr) {
        c.puntoGancho = datos.salida;
        c.puntoGancho.z = datos.salida.poligono->GetAlturaEn(datos.salida.x, datos.salida.y);
    }
    nuevo.release();
    if (clon->SetCompor(compor) != 0) {
        datos.enlazada = nullptr;
        return;
    }
    clon->PreparaEnMundo();
    if (!AnadeBichoMundoEnCurso(clon.get())) {
        datos.enlazada = nullptr;
        return;
    }
    Bicho* hecho = clon.release();
    QuitaBichoListasMundo(hecho, LISTA_SELE);
    hecho->ActualizaZonaSeleccion();
    // Named on its facade before the clone existed: the clone's side is named now.
    if (datos.fachada != nullptr) AvisaVentanaDeFachada(dueno, datos.fachada);
}

void ComporVentana::PublicaTipo()
{
    if (dueno != nullptr) Publica();
}

bool ComporVentana::BuscaSueloExterior()
{
    if (datos.esVentana == 0 || datos.salida.poligono == nullptr) return false;
    GeometriaEscenario* g = GeometriaDe(datos.salida.poligono);
    if (g == nullptr) return false;
    const float a = Radianes(datos.angulo);
    const Vector3D desde = PuntoDe(datos.salida);
    const auto fuera = [&](float d) { return Vector3D{desde.x + d * std::cos(a), desde.y + d * std::sin(a), desde.z}; };
    Vector3D punto = fuera(ALCANCE_SUELO);
    PoligonoMapa* p = g->GetPoligonoDestino(desde, punto, datos.salida.poligono);
    if (p != nullptr && p->GetAlturaEn(punto.x, punto.y) < desde.z - CAIDA_SUELO_LEJOS) {
        punto = fuera(ALCANCE_SUELO_LEJOS);
        p = g->GetPoligonoDestino(desde, punto, datos.salida.poligono);
    }
    if (p == nullptr) return false;
    const Vector3D inicio = punto;
    const Punto2D direccion{std::cos(a), std::sin(a)};
    while (!Andable(p) || (p->flags & POLIGONO_ALAMBRADA) != 0) {
        TramoPoligono* tramo = nullptr;
        const float t = p->CruceRecta(Punto2D{punto.x, punto.y}, direccion, &tramo);
        if (t < 0.0f || tramo == nullptr || tramo->vecino == nullptr) return false;
        punto.x += t * direccion.x, punto.y += t * direccion.y;
        p = tramo->vecino;
        const float dx = punto.x - inicio.x, dy = punto.y - inicio.y;
        if (dx * dx + dy * dy > RECORRIDO_SUELO_CUADRADO) return false;
    }
    p->AcercaAlCentro(punto.x, punto.y);
    datos.puntoSuelo = {punto.x, punto.y, p->GetAlturaEn(punto.x, punto.y), p};
    return true;
}

void ComporVentana::CalculaPuntosEscala()
{
    const Vector3D& propio = dueno->GetPosicion();
    const float a = Radianes(dueno->GetAngulo());
    // Ahead along the owner's heading, as every other point of the window.
    const Vector3D arriba{propio.x + DISTANCIA_ESCALA * std::cos(a), propio.y + DISTANCIA_ESCALA * std::sin(a),
                          propio.z};
    datos.puntoEscalaArriba = Avanza({propio.x, propio.y, propio.z, dueno->GetPoligono()}, arriba);
    if (!datos.conMarco || datos.enlazada == nullptr || datos.salida.poligono == nullptr) return;
    const Vector3D centro{0.5f * (datos.marco1.x + datos.marco2.x), 0.5f * (datos.marco1.y + datos.marco2.y),
                          datos.salida.z};
    datos.pieEscala = Avanza(datos.salida, centro);
    datos.anguloPieEscala = datos.enlazada->GetAngulo();
    const float b = Radianes(datos.anguloPieEscala);
    const Vector3D fuera{datos.pieEscala.x + DISTANCIA_ESCALA * std::cos(b),
                         datos.pieEscala.y + DISTANCIA_ESCALA * std::sin(b), datos.salida.z - BAJADA_ESCALA};
    datos.entradaEscala = EnSuelo(datos.escenaSalida, fuera);
    if (datos.entradaEscala.poligono != nullptr)
        datos.entradaEscala.z = datos.entradaEscala.poligono->GetAlturaEn(fuera.x, fuera.y);
    datos.anguloEscala = datos.anguloPieEscala + ANGULO_180;
}

void ComporVentana::CalculaPuntosGanchoClon()
{
    DatosVentana* c = datos.GetEnlazada();
    if (c == nullptr || !datos.conMarco || datos.salida.poligono == nullptr) return;
    const Vector3D centro{0.5f * (datos.marco1.x + datos.marco2.x), 0.5f * (datos.marco1.y + datos.marco2.y),
                          datos.salida.z};
    c->llegadaGancho = Avanza(datos.salida, centro);
    c->anguloLlegadaGancho = datos.enlazada->GetAngulo();
    if (!Andable(c->llegadaGancho.poligono)) {
        c->conGancho = 0;
        return;
    }
    const float b = Radianes(c->anguloLlegadaGancho);
    const Vector3D fuera{c->llegadaGancho.x + DISTANCIA_ESCALA * std::cos(b),
                         c->llegadaGancho.y + DISTANCIA_ESCALA * std::sin(b), datos.salida.z - BAJADA_ESCALA};
    c->salidaGancho = EnSuelo(datos.escenaSalida, fuera);
    if (c->salidaGancho.poligono != nullptr)
        c->salidaGancho.z = c->salidaGancho.poligono->GetAlturaEn(fuera.x, fuera.y);
    c->anguloSalidaGancho = c->anguloLlegadaGancho + ANGULO_180;
}

// ---- Ticks and events ------------------------------------------------------------------------------

void ComporVentana::EntraEnListas()
{
    if (dueno == nullptr) return;
    AnadeBichoListasMundoEnCurso(dueno, LISTA_VISI | LISTA_EJEC);
    enListas = 1;
}

void ComporVentana::Actualiza()
{
    for (size_t i = 0; i < recientes.size();) {
        if (recientes[i].edad >= EDAD_MAXIMA_USUARIO) {
            Bicho* b = recientes[i].bicho;
            for (size_t j = 0; j < usuarios.size(); ++j) {
                if (usuarios[j] == b) {
                    usuarios.erase(usuarios.begin() + static_cast<std::ptrdiff_t>(j));
                    break;
                }
            }
            recientes.erase(recientes.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++recientes[i++].edad;
        }
    }
    if (recientes.empty() && enListas) salidaPendiente = 1;
    if (ticksInteres != 0 && --ticksInteres == 0 && dueno != nullptr)
        dueno->QuitaEstado(PALABRA_PERCEPCION_B, PERCEPCION_B_INTERES_GRANADEROS);
    if (salidaPendiente && recientes.empty() && ticksInteres == 0) {
        if (dueno != nullptr) QuitaBichoListasMundo(dueno, LISTA_VISI | LISTA_EJEC);
        salidaPendiente = enListas = 0;
    }
}

void ComporVentana::RecibeEvento(int32_t codigo, void* parametro)
{
    switch (codigo) {
    case EVENTO_IMPACTO: {
        const auto* impacto = static_cast<const ImpactoBicho*>(parametro);
        if (impacto == nullptr || impacto->descriptor == nullptr || impacto->descriptor->codigo != IMPACTO_EXPLOSION)
            break;
        Bicho* otra = datos.enlazada;
        if (otra == nullptr || otra->GetCompor() == nullptr) break;
        Vector3D p = otra->GetPosicion();
        p.z += datos.esVentana ? ALTURA_EXPLOSION_VENTANA : ALTURA_EXPLOSION_CLON;
        GetServiciosAcciones().CreaEfectoExplosion(p, otra->GetPoligono(), IMPACTO_EXPLOSION, false);
        break;
    }
    case EVENTO_USO: {
        auto* personaje = static_cast<Bicho*>(parametro);
        if (personaje == nullptr) break;
        const bool primero = recientes.empty();
        bool estaba = false;
        for (UsuarioVentana& u : recientes) {
            if (u.bicho == personaje) {
                u.edad = 0;
                estaba = true;
            }
        }
        if (!estaba) {
            recientes.push_back({0, personaje});
            usuarios.push_back(personaje);
        }
        if (primero && !enListas) EntraEnListas();
        break;
    }
    case EVENTO_ENLAZA: datos.enlazada = static_cast<Bicho*>(parametro); break;
    case EVENTO_SUELTA_RETENCION:
        datos.segundaFlag = 0;
        if (DatosVentana* otra = datos.GetEnlazada()) otra->segundaFlag = 0;
        break;
    case EVENTO_INTERESANTE:
        if (dueno != nullptr) dueno->PonEstado(PALABRA_PERCEPCION_B, PERCEPCION_B_INTERES_GRANADEROS);
        ticksInteres = duracionInteres;
        if (!enListas) EntraEnListas();
        break;
    case EVENTO_YA_NO_INTERESANTE:
        if (dueno != nullptr) dueno->QuitaEstado(PALABRA_PERCEPCION_B, PERCEPCION_B_INTERES_GRANADEROS);
        ticksInteres = 0;
        if (enListas) salidaPendiente = 1;
        break;
    default: break;
    }
}

// ---- Saving ----------------------------------------------------------------------------------------

int32_t ComporVentana::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    DatosVentana& v = datos;
    if (GrabaCargaBytes(f, d, nombreCable, sizeof nombreCable) != 0 ||
        GrabaCargaBytes(f, d, nombreCanalon, sizeof nombreCanalon) != 0)
        return 1;
    // A name without its end within its field is a damaged save.
    if (d == CARGA && (std::memchr(nombreCable, 0, sizeof nombreCable) == nullptr ||
                       std::memchr(nombreCanalon, 0, sizeof nombreCanalon) == nullptr))
        return 1;
    if (GrabaCargaValores(d, f, &clonar, &clonPuedeMirar, &clonAnguloForzado, &clonPuedeColarse, &enListas,
                          &salidaPendiente, &clonPuedeColgarGancho, &clonTieneSuelo, &clonSinDummys, &ticksInteres,
                          &duracionInteres, &clonMejorAngulo) != 0)
        return 1;
    int32_t numRecientes = static_cast<int32_t>(recientes.size());
    if (GrabaCargaValores(d, f, &numRecientes) != 0 || numRecientes < 0) return 1;
    if (d == CARGA) {
        // Each record takes at least its age and a name's length byte.
        if (static_cast<uint64_t>(numRecientes) > f->GetRestantes()) return 1;
        recientes.assign(static_cast<size_t>(numRecientes), UsuarioVentana{});
    }
    for (UsuarioVentana& u : recientes) {
        if (GrabaCargaValores(d, f, &u.edad) != 0 || GrabaCargaPunteroBicho(d, &u.bicho, f) != 0) return 1;
    }
    if (GrabaCargaValores(d, f, &v.salidaDada, &v.banderas, &v.esVentana, &v.conMarco, &v.alturaMarco) != 0 ||
        GrabaVector(d, v.marco1, f) != 0 || GrabaVector(d, v.marco2, f) != 0 ||
        GrabaCargaValores(d, f, &v.refAsomadoDada) != 0 || GrabaVector(d, v.refAsomado, f) != 0 ||
        GrabaPunto(d, v.puntoCanalon, f) != 0 || GrabaCargaPunteroPoligono(d, &v.puntoCanalon.poligono, f) != 0)
        return 1;
    if (GrabaCargaValores(d, f, &v.inicioSaltoDado) != 0 || GrabaPunto(d, v.inicioSalto, f) != 0 ||
        GrabaPunto(d, v.puntoSalto, f) != 0 || GrabaCargaPunteroPoligono(d, &v.puntoSalto.poligono, f) != 0 ||
        GrabaPunto(d, v.puntoSuelo, f) != 0 || GrabaCargaPunteroPoligono(d, &v.puntoSuelo.poligono, f) != 0)
        return 1;
    if (GrabaCargaPunteroCable(d, &v.cable, f) != 0 || GrabaCargaPunteroCable(d, &v.canalon, f) != 0) return 1;
    if (GrabaCargaValores(d, f, &v.puedeDesenrollarEscala) != 0 || GrabaPos(d, v.puntoEscalaArriba, f) != 0 ||
        GrabaCargaPunteroBicho(d, &v.escala, f) != 0 || GrabaPos(d, v.pieEscala, f) != 0 ||
        GrabaCargaValores(d, f, &v.anguloPieEscala) != 0 || GrabaPos(d, v.entradaEscala, f) != 0 ||
        GrabaCargaValores(d, f, &v.anguloEscala) != 0)
        return 1;
    if (GrabaCargaValores(d, f, &v.conGancho) != 0 || GrabaPos(d, v.puntoGancho, f) != 0 ||
        GrabaCargaPunteroBicho(d, &v.cuerda, f) != 0 || GrabaPos(d, v.llegadaGancho, f) != 0 ||
        GrabaCargaValores(d, f, &v.anguloLlegadaGancho, &v.piso) != 0 || GrabaPos(d, v.salidaGancho, f) != 0 ||
        GrabaCargaValores(d, f, &v.anguloSalidaGancho) != 0 || GrabaCargaPunteroPoligono(d, &v.salida.poligono, f) != 0)
        return 1;
    if (GrabaPunto(d, v.salida, f) != 0 ||
        GrabaCargaValores(d, f, &v.escenaSalida, &v.angulo, &v.abierta, &v.colarse, &v.pintaDummy, &v.soloCanijos,
                          &v.segundaFlag, &v.mejorAnguloDado, &v.mejorAnguloForzado, &v.mejorAngulo) != 0 ||
        GrabaVector(d, v.puntosFachada[0], f) != 0 || GrabaVector(d, v.puntosFachada[1], f) != 0 ||
        GrabaCargaValores(d, f, &v.idFachada) != 0)
        return 1;
    if (GrabaCargaPunteroBicho(d, &v.enlazada, f) != 0 || GrabaCargaPunteroBicho(d, &v.dueno, f) != 0) return 1;
    // What the facade map told the window: the facade, and the way between it and the window.
    if (GrabaCargaPunteroDescripcionFachada(d, &v.fachada, f) != 0 || GrabaCargaValores(d, f, &v.accesoFachada) != 0 ||
        GrabaVector(d, v.entradaFachada, f) != 0 || GrabaCargaPunteroBicho(d, &v.parteExterior, f) != 0 ||
        GrabaVector(d, v.puntoExterior, f) != 0)
        return 1;
    int32_t numUsuarios = static_cast<int32_t>(usuarios.size());
    if (GrabaCargaValores(d, f, &numUsuarios) != 0 || numUsuarios < 0) return 1;
    if (d == CARGA) {
        if (static_cast<uint64_t>(numUsuarios) > f->GetRestantes()) return 1;
        usuarios.assign(static_cast<size_t>(numUsuarios), nullptr);
    }
    for (Bicho*& b : usuarios) {
        if (GrabaCargaPunteroBicho(d, &b, f) != 0) return 1;
    }
    if (d == CARGA && v.escenaSalida < -1) return 1;
    return 0;
}
