// Entity queries over the world's scene records, the interface and the main view, the items a
// bicho carries and the character data of the squad.
#include <cmath>
#include <cstring>

#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/InterfazEntidadesMundo.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"

namespace {

ServiciosConsultasBicho& S() { return GetServiciosConsultasBicho(); }

constexpr uint8_t ESCENA_APAGADA = 0x1;
constexpr int32_t ESCENA_VISIBLE = 1;
constexpr int32_t TIPO_VENTANA = 1;
constexpr int32_t TIPO_PUERTA = 2;
constexpr int32_t TIPO_FUSIL_FRANCO = 13;
constexpr int32_t TIPO_CAJA = 43;
constexpr int32_t TIPO_EXPLOSIVO = 66;
constexpr int32_t TIPO_TRAJE = 80;
constexpr int32_t TIPO_SOLDADO_ENEMIGO = 30;
constexpr int32_t MUNICION_ILIMITADA = 32000;
constexpr uint32_t COMPOR1_DUMMY_INSERTADO = 0x200;

// The world's record of a scene (its scenario); null outside the range or without a world.
Escenario* Registro(int32_t escena)
{
    ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
    if (escenarios == nullptr || escena < 0) return nullptr;
    return escenarios->GetEscenario(escena);
}

// The scene whose record answers for this one: the scene it is shown in, when it names one.
int32_t EscenaEfectiva(int32_t escena)
{
    const Escenario* e = Registro(escena);
    return e != nullptr && e->padre >= 0 ? e->padre : escena;
}

// Where a position of a scene is shown in the scene it names as its alias: through the scene's
// interior-to-exterior correspondence; unchanged for a scene without alias or correspondence.
Vector3D MapeaAAlias(int32_t escena, const Vector3D& p)
{
    const Escenario* e = Registro(escena);
    if (e == nullptr || e->padre < 0 || !e->correspondencia.IsDefinida()) return p;
    return e->correspondencia.GetPosicionExterior(p);
}

Bicho* ObjetoPortadoDeTipo(const Bicho* bicho, int32_t tipo)
{
    if (bicho == nullptr) return nullptr;
    for (int32_t i = 0; Bicho* objeto = S().GetObjetoPortado(bicho, i); ++i)
        if (objeto->GetTipoCompor() == tipo) return objeto;
    return nullptr;
}

}  // namespace

// ---- Scene records and lists -------------------------------------------------------------------

Escenario* GetEscenarioGrafico(int32_t escena) { return Registro(escena); }

Escenario* GetEscenarioGraficoAlias(int32_t escena)
{
    return escena >= 0 ? GetEscenarioGrafico(EscenaEfectiva(escena)) : nullptr;
}

Escenario* GetEscenarioGraficoActivo(int32_t escena)
{
    Escenario* registro = GetEscenarioGraficoAlias(escena);
    return registro != nullptr && !(S().GetFlagsEscena(EscenaEfectiva(escena)) & ESCENA_APAGADA) ? registro : nullptr;
}

Escenario* GetEscenarioGraficoVisible(int32_t escena)
{
    Escenario* registro = GetEscenarioGraficoAlias(escena);
    return registro != nullptr && registro->mostrado == ESCENA_VISIBLE ? registro : nullptr;
}

Escenario* GetEscenarioGraficoApagado(int32_t escena)
{
    Escenario* registro = GetEscenarioGraficoAlias(escena);
    return registro != nullptr && (S().GetFlagsEscena(EscenaEfectiva(escena)) & ESCENA_APAGADA) ? registro : nullptr;
}

int32_t GetEscenarioAlias(int32_t escena) { return escena >= 0 ? EscenaEfectiva(escena) : escena; }

int32_t GetEscenarioDeSuelo(const PoligonoMapa* poligono)
{
    const int32_t escena = GetIndiceEscenarioPoligono(poligono);
    return escena >= 0 ? GetEscenarioAlias(escena) : -1;
}

CLista<Bicho*>* GetListaBichosEscena(int32_t escena)
{
    CLista<Bicho*>* porEscenario = GetBichosPorEscenarioMundo();
    if (porEscenario == nullptr || escena < 0 || escena >= GetNumEscenariosMundo()) return nullptr;
    return &porEscenario[static_cast<size_t>(escena)];
}

CLista<Bicho*>* GetListaBichosEscenaDeBicho(const Bicho* bicho)
{
    return bicho != nullptr ? GetListaBichosEscena(bicho->GetEscenario()) : nullptr;
}

CLista<Bicho*>* GetListaSecundariaEscena(int32_t escena)
{
    return escena >= 0 ? S().GetListaSecundaria(escena) : nullptr;
}

CLista<Bicho*>* GetListaSecundariaEscenaDeBicho(const Bicho* bicho)
{
    return bicho != nullptr ? GetListaSecundariaEscena(bicho->GetEscenario()) : nullptr;
}

CLista<Bicho*>* GetListaTercieraEscena(int32_t escena) { return escena >= 0 ? S().GetListaTerciaria(escena) : nullptr; }

CLista<Bicho*>* GetListaTercieraEscenaDeBicho(const Bicho* bicho)
{
    return bicho != nullptr ? GetListaTercieraEscena(bicho->GetEscenario()) : nullptr;
}

float DistanciaCuadPosicionesAlias(const PosicionObjetivo& a, const PosicionObjetivo& b)
{
    const int32_t escenaA = GetIndiceEscenarioPoligono(a.poligono);
    const int32_t escenaB = GetIndiceEscenarioPoligono(b.poligono);
    if (escenaA < 0 || escenaB < 0 || GetEscenarioAlias(escenaA) != GetEscenarioAlias(escenaB))
        return DISTANCIA_NO_COMPARABLE;
    const Vector3D pa = MapeaAAlias(escenaA, a.posicion);
    const Vector3D pb = MapeaAAlias(escenaB, b.posicion);
    const float dx = pa.x - pb.x, dy = pa.y - pb.y, dz = pa.z - pb.z;
    return dx * dx + dy * dy + dz * dz;
}

// ---- Views and interface -----------------------------------------------------------------------

ControlPersonaje* GetControlInterfazActualDe(const Bicho* bicho)
{
    ControlPersonaje* control = bicho != nullptr ? S().GetControlActual() : nullptr;
    return control != nullptr && S().GetBichoDeControl(control) == bicho ? control : nullptr;
}

ControlPersonaje* GetControlInterfazDeBicho(const Bicho* bicho)
{
    return bicho != nullptr ? S().GetControlDeLista(bicho) : nullptr;
}

bool EsBichoEnFoco(Bicho* bicho)
{
    if (bicho == nullptr) return false;
    if (SubInterfazMultiple* panel = S().GetPanelMultiple()) {
        if (!S().ContieneBicho(panel, bicho)) return false;
        Bicho* activo = S().GetBichoActivo(panel);
        if (activo != nullptr && activo != bicho) return false;
        S().SetBichoActivo(panel, bicho, bicho->GetEscenario());
        return true;
    }
    return S().GetBichoPanel() == bicho;
}

bool PosEnEscenaVisor(const PosicionObjetivo& posicion)
{
    const int32_t escena = GetEscenarioDeSuelo(posicion.poligono);
    return escena >= 0 && escena == S().GetEscenaVisor();
}

bool BichoEnEscenaVisor(const Bicho* bicho)
{
    return bicho != nullptr && PosEnEscenaVisor({bicho->GetPosicion(), bicho->GetPoligono()});
}

bool PuntoEnRectanguloVisor(const Vector3D& punto)
{
    Vector3D origen;
    float escala = 0.0f;
    int32_t x0 = 0, y0 = 0, ancho = 0, alto = 0;
    if (!S().GetEscalaPantalla(origen, escala) || !S().GetVentanaVisor(x0, y0, ancho, alto)) return false;
    const auto x = static_cast<int64_t>((punto.x - origen.x) * escala);
    const auto y = static_cast<int64_t>((punto.y - origen.y) * escala);
    return x >= x0 && x < int64_t{x0} + ancho && y >= y0 && y < int64_t{y0} + alto;
}

uint32_t GetAnguloCamaraVisor() { return S().GetAnguloGiroVisor(); }

uint32_t GetBichoSeguidoVisor() { return S().GetAnguloInclinacionVisor(); }

// ---- Squad and companions ----------------------------------------------------------------------

bool HayComandoUsandoPaso(int32_t clave)
{
    auto usa = [clave](const Bicho* b) {
        // Window, door, ladder and ladder access.
        for (int32_t i : {0, 1, 2, 3})
            if (b->GetObjetoPaso(i) != nullptr && S().GetClavePasoDe(b->GetObjetoPaso(i)) == clave) return true;
        return false;
    };
    for (int32_t id = 1; id <= 10; ++id) {
        const Bicho* miembro = S().GetMiembroComando(id);
        if (miembro != nullptr && usa(miembro)) return true;
    }
    for (int32_t i = 0; const Bicho* b = S().GetCriatura(i); ++i)
        if (b->IsEstado(PALABRA_COMPOR_1, 0x80) && usa(b)) return true;
    return false;
}

bool CercaDeAcompanante(const Bicho* bicho)
{
    const Bicho* acompanante = bicho != nullptr ? S().GetAcompanante(bicho) : nullptr;
    if (acompanante == nullptr) return false;
    const int32_t escena = GetIndiceEscenarioPoligono(bicho->GetPoligono());
    if (escena < 0 || escena != GetIndiceEscenarioPoligono(acompanante->GetPoligono())) return false;
    const float dx = bicho->GetPosicion().x - acompanante->GetPosicion().x,
                dy = bicho->GetPosicion().y - acompanante->GetPosicion().y,
                dz = bicho->GetPosicion().z - acompanante->GetPosicion().z;
    return dx * dx + dy * dy + dz * dz <= 90000.0f;
}

// ---- Items and kinds ---------------------------------------------------------------------------

bool EsCajaConArmas(const Bicho* bicho)
{
    if (bicho == nullptr || bicho->GetTipoCompor() != TIPO_CAJA) return false;
    for (int32_t i = 0; const Bicho* objeto = S().GetObjetoContenido(bicho, i); ++i) {
        switch (objeto->GetTipoCompor()) {
        case 11:
        case 12:
        case 13:
        case 16:
        case 35:
        case 36:
        case 37:
        case 39:
        case 40:
        case 55:
        case 92: return true;
        default: break;
        }
    }
    return false;
}

bool EsExplosivoGrande(const Bicho* bicho)
{
    return bicho != nullptr && (bicho->GetTipoCompor() == TIPO_EXPLOSIVO || EsCajaConArmas(bicho));
}

float GetRadioExplosivo(const Bicho* bicho) { return EsExplosivoGrande(bicho) ? S().GetTamanoExplosion(4) : -1.0f; }

void GastaBalaRifleFranco(Bicho* bicho)
{
    if (GetConsultasMision() != nullptr && GetConsultasMision()->IsInvulnerable()) return;
    Bicho* fusil = ObjetoPortadoDeTipo(bicho, TIPO_FUSIL_FRANCO);
    int32_t* municion = fusil != nullptr ? S().GetMunicion(fusil) : nullptr;
    if (municion != nullptr && *municion != MUNICION_ILIMITADA && *municion > 0) --*municion;
}

Bicho* SeleccionaObjetoDeTipo(Bicho* bicho, int32_t tipo, bool activo)
{
    Bicho* objeto = ObjetoPortadoDeTipo(bicho, tipo);
    if (objeto != nullptr) S().SetObjetoSeleccionado(bicho, objeto, activo);
    return objeto;
}

void MarcaObjetoPortado(Bicho* portador, Bicho* objeto, bool activo)
{
    if (portador != nullptr && objeto != nullptr) S().SetObjetoSeleccionado(portador, objeto, activo);
}

int32_t GetClavePaso(const Bicho* bicho)
{
    if (bicho == nullptr || (bicho->GetTipoCompor() != TIPO_VENTANA && bicho->GetTipoCompor() != TIPO_PUERTA))
        return -1;
    return S().GetClavePasoDe(bicho);
}

uint32_t GetAnguloVentanaEnlazada(const Bicho* ventana)
{
    const Bicho* otra = ventana != nullptr ? S().GetVentanaEnlazada(ventana) : nullptr;
    return otra != nullptr ? otra->GetAngulo() : 0;
}

uint32_t GetAnguloVentanaPropia(const Bicho* ventana)
{
    const Bicho* otra = ventana != nullptr ? S().GetVentanaPropia(ventana) : nullptr;
    return otra != nullptr ? otra->GetAngulo() : 0;
}

Bicho* BuscaObjetoPorClave(const Bicho* bicho, int32_t claveA, int32_t claveB)
{
    if (bicho == nullptr) return nullptr;
    for (int32_t i = 0; Bicho* objeto = S().GetObjetoPortado(bicho, i); ++i) {
        if (objeto->GetTipoCompor() != TIPO_TRAJE || objeto->GetDatosTipo() == nullptr) continue;
        int32_t claves[2];
        std::memcpy(claves, objeto->GetDatosTipo(), sizeof claves);
        if (claves[0] == claveA && claves[1] == claveB) return objeto;
    }
    return nullptr;
}

int32_t BuscaEntradaDeObjeto(const Bicho* dueno, const Bicho* objeto)
{
    if (dueno == nullptr || objeto == nullptr) return -1;
    const int32_t n = S().GetNumEntradas(dueno);
    for (int32_t i = 0; i < n && i < 0x10000; ++i)
        if (S().GetObjetoDeEntrada(dueno, i) == objeto) return i;
    return -1;
}

bool SonPareja(const Bicho* bicho, const Bicho* otro)
{
    if (bicho == nullptr || otro == nullptr || bicho == otro) return false;
    if (bicho->GetTipoCompor() != 98) {
        if (otro->GetTipoCompor() != 98) return false;
        std::swap(bicho, otro);
    }
    int32_t palabra = 0;
    uint8_t flag = 0;
    if (!S().GetDatosPareja(bicho, palabra, flag) || palabra != 1 || flag != 0) return false;
    switch (otro->GetTipoCompor()) {
    case 99: {
        int32_t palabraOtro = 0;
        uint8_t flagOtro = 0;
        return S().GetDatosPareja(otro, palabraOtro, flagOtro) && flagOtro != 0;
    }
    case 17:
    case 59: return true;
    default: return false;
    }
}

// ---- Character data ----------------------------------------------------------------------------

bool PersonajeLibre(const Bicho* bicho)
{
    uint32_t estado = 0, segunda = 0;
    if (bicho == nullptr || !S().GetPalabrasPersonaje(bicho, estado, segunda)) return false;
    return (estado & (0x100u | 0x200u | 0x400u | 0x800u | 0x80000000u)) == 0;
}

bool IsPersonajeMarcado(const Bicho* bicho)
{
    uint32_t estado = 0, segunda = 0;
    return bicho != nullptr && S().GetPalabrasPersonaje(bicho, estado, segunda) && (estado & 0x100u);
}

bool IsPersonajeMarcado2(const Bicho* bicho)
{
    uint32_t estado = 0, segunda = 0;
    return bicho != nullptr && S().GetPalabrasPersonaje(bicho, estado, segunda) && (segunda & 0x400u);
}

float GetVelocidadSegunEstado(const Bicho* bicho, bool corriendo)
{
    // Walking, running, crouched, swimming, fast swimming, diving, fast diving.
    float v[7] = {};
    if (bicho == nullptr || bicho->GetEstadoFisico() < 1 || bicho->GetEstadoFisico() > 42 ||
        !S().GetVelocidades(bicho, v))
        return 0.0f;
    switch (bicho->GetEstadoFisico()) {
    case 5: return corriendo ? v[4] : v[3];
    case 6: return corriendo ? v[6] : v[5];
    case 11:
    case 17: return v[2];
    case 27: return v[0];
    default: return corriendo ? v[1] : v[0];
    }
}

int32_t GetEstadoSaludPersonaje(const Bicho* bicho)
{
    uint32_t estado = 0, segunda = 0;
    if (bicho == nullptr || !S().GetPalabrasPersonaje(bicho, estado, segunda)) return 0;
    if (bicho->IsEstado(PALABRA_ENTIDAD, 0x1 | 0x20) && !S().IsDificultadFacil() && S().GetIdentidad(bicho) != 9)
        return 0;
    float primero = 1.0f, segundo = 1.0f;
    if (S().GetContadoresPersonaje(bicho, primero, segundo)) {
        if (primero <= 0.0f) return 1;
        if (segundo <= 0.0f) return 2;
    }
    if (bicho->GetVida() >= 2 * bicho->GetVidaMaxima() / 3) return 0;
    if (bicho->GetVida() < bicho->GetVidaMaxima() / 3) return 4;
    return 3;
}

// ---- Dummy and motor ---------------------------------------------------------------------------

int32_t Bicho::InsertaDummy(void* objeto)
{
    // Only a window publishes a place for the figure of a character leaning in at it.
    const DatosVentana* ventana = objeto != nullptr ? DatosDeVentana(static_cast<const Bicho*>(objeto)) : nullptr;
    if (dummy == nullptr || ventana == nullptr || !dummy->ColocaEnVentana(*ventana)) return 1;
    if ((dummy->flags & DUMMY_MOSTRADO) == 0 && !MuestraDummyMundo(dummy)) return 1;
    if (tipoCompor == TIPO_SOLDADO_ENEMIGO) PonEstado(PALABRA_COMPOR_1, COMPOR1_DUMMY_INSERTADO);
    return 0;
}

int32_t Bicho::QuitaDummy()
{
    if (dummy == nullptr || (dummy->flags & DUMMY_MOSTRADO) == 0) return 1;
    dummy->Desactiva();
    if (!OcultaDummyMundo(dummy)) return 1;
    if (tipoCompor == TIPO_SOLDADO_ENEMIGO) QuitaEstado(PALABRA_COMPOR_1, COMPOR1_DUMMY_INSERTADO);
    return 0;
}

void Bicho::OrientaMotorHacia(const Bicho* otro)
{
    if (otro == nullptr || motor == nullptr) return;
    S().GiraMotorHacia(motor,
                       AnguloEntrePuntos(otro->posicion.x, otro->posicion.y, otro->posicion.z, posicion.x, posicion.y));
}
