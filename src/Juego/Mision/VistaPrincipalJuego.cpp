#include "Juego/Mision/VistaPrincipalJuego.h"

#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Interfaz/SubInterfazMultiple.h"
#include "Juego/Mision/InterfazRatonJuego.h"
#include "Juego/Motores/Peaton/SoportesPeaton.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "base/AngulosBinarios.h"

namespace {

// Binary angles to the degrees the viewers take.
float Grados(uint32_t angulo) { return float(double(angulo) * 360.0 / 4294967296.0); }

}  // namespace

bool VistaPrincipalJuego::HayVista() { return visores.GetVisorActivo() != nullptr; }

int32_t VistaPrincipalJuego::GetEscenario() { return HayVista() ? visores.GetEscenarioActivo() : -1; }

uint32_t VistaPrincipalJuego::GetGiro()
{
    V_Visor* visor = visores.GetVisorActivo();
    return visor ? visor->GetAnguloGiro() : 0;
}

uint32_t VistaPrincipalJuego::GetInclinacion()
{
    V_Visor* visor = visores.GetVisorActivo();
    if (!visor || !visor->GetRender3D()) return 0;
    int32_t inclinacion = 0;
    visor->GetAnguloInclinacion(inclinacion);
    return uint32_t(inclinacion);
}

float VistaPrincipalJuego::GetZoom()
{
    V_Visor* visor = visores.GetVisorActivo();
    return visor ? visor->GetZoom() : 1.0f;
}

bool VistaPrincipalJuego::IsPuntoDentro(const float punto[3]) { return visores.IsVisibleActivo(punto); }

// The point's place on the screen, through the main view's projection and screen mapping, inside
// the dramatic inset's rectangle while the inset is shown.
bool VistaPrincipalJuego::IsBajoDrama(const float punto[3])
{
    V_Visor* visor = visores.GetVisorActivo();
    V_Visor* drama = visores.IsDramaActivo() ? visores.GetVisorDrama() : nullptr;
    if (!visor || !drama || !visor->GetRender3D()) return false;
    float ventana[2];
    visor->MundoAVentana(punto, ventana);
    const float x = ventana[0], y = ventana[1];
    const GERect& r = drama->GetRect();
    return x >= float(r.x) && y >= float(r.y) && x < float(r.x + r.ancho) && y < float(r.y + r.alto);
}

void VistaPrincipalJuego::MuestraConservandoPunto(int32_t escenario, const float objetivo[3], uint32_t giro,
                                                  uint32_t inclinacion, float zoom)
{
    visores.MuestraPosicionDesde(objetivo, objetivo, escenario, Grados(giro), Grados(inclinacion), zoom);
}

// The viewers turn a view about its camera point; the turn is made at once.
void VistaPrincipalJuego::GiraAnimado(uint32_t giro)
{
    if (V_Visor* visor = visores.GetVisorActivo()) visor->GiraEnPuntoCamara(int32_t(giro), int32_t(GetInclinacion()));
}

void VistaPrincipalJuego::PonEnVista(int32_t escenario, const PosMundo& posicion, uint32_t giro, uint32_t inclinacion)
{
    V_Visor* visor = visores.GetVisorActivo();
    if (!visor) return;
    const float punto[3] = {posicion.x, posicion.y, posicion.z};
    const ListaEscenarios* lista =
        g_Mundo && g_Mundo->Gestores().GetEscenarios() ? g_Mundo->Gestores().GetEscenarios().get() : nullptr;
    const Escenario* e =
        lista && escenario >= 0 && escenario < lista->GetNumEscenarios() ? lista->GetEscenario(escenario) : nullptr;
    const int32_t vista = e ? e->GetVistaCercana(Grados(giro)) : -1;
    visor->SetEscenario(escenario, punto, vista, Grados(inclinacion), Grados(giro), visor->GetZoom(), nullptr, true);
}

void VistaPrincipalJuego::DesplazaHacia(const float punto[3]) { visores.CentraActivo(punto); }

// The follow obeys the interface's panels: its multiple-selection panel while it is current, else
// the current panel's character; nobody while no panel is current.
namespace {
SubInterfaz* PanelActual()
{
    SupraInterfaz* interfaz = GetInterfazMision();
    return interfaz != nullptr ? interfaz->GetSubInterfazActual() : nullptr;
}
}  // namespace

bool VistaPrincipalJuego::IsPanelMultiple() { return GetPanelMultipleMision() != nullptr; }

Bicho* VistaPrincipalJuego::GetBichoSubInterfaz()
{
    SubInterfaz* actual = PanelActual();
    return actual != nullptr && GetPanelMultipleMision() == nullptr ? actual->GetBicho() : nullptr;
}

bool VistaPrincipalJuego::IsEnPanel(const Bicho* bicho)
{
    SubInterfazMultiple* multiple = GetPanelMultipleMision();
    return multiple != nullptr && multiple->ContieneBicho(bicho);
}

Bicho* VistaPrincipalJuego::GetActivoPanel()
{
    SubInterfazMultiple* multiple = GetPanelMultipleMision();
    return multiple != nullptr ? multiple->GetBichoActivo() : nullptr;
}

void VistaPrincipalJuego::SetActivoPanel(Bicho* bicho, int32_t escenario)
{
    if (SubInterfazMultiple* multiple = GetPanelMultipleMision()) multiple->SetBichoActivo(bicho, escenario);
}

bool VistaPrincipalJuego::GetSalidaPaso(const Bicho* paso, SalidaPaso& salida)
{
    if (paso == nullptr) return false;
    ServiciosSoportePeaton& soportes = GetServiciosSoportePeaton();
    const int32_t tipo = paso->GetTipoCompor();
    const Bicho* escala = nullptr;
    bool arriba = false;  // for an access point: it is the upper one, and leads down
    if (tipo == TIPO_PASO_ESCALA) {
        escala = paso;
    } else if (tipo == TIPO_PASO_ACCESO_ESCALA) {
        escala = soportes.GetEscalaDeAcceso(paso, arriba);
    }
    if (tipo == TIPO_PASO_ELEVADOR) {
        // A hook's rope leads to its top: onto the floor above, facing away from the wall.
        const DatosGanchoMotor* g = soportes.GetDatosGancho(paso);
        if (g == nullptr || g->poligonoArriba == nullptr || g->tramo == nullptr) return false;
        const Vector3D& p = g->puntoArriba;
        salida.posicion = PosMundo{p.x, p.y, g->poligonoArriba->GetAlturaEn(p.x, p.y), g->poligonoArriba};
        salida.angulo = static_cast<uint32_t>(AnguloDeVector(-g->tramo->dy, g->tramo->dx));
        return true;
    }
    const DatosEscalaMotor* d = escala != nullptr ? soportes.GetDatosEscala(escala) : nullptr;
    if (d == nullptr) return false;
    const SalidaEscala& s = arriba ? d->salidaAbajo : d->salidaArriba;
    if (s.poligono == nullptr) return false;
    salida.posicion = PosMundo{s.posicion.x, s.posicion.y, s.posicion.z, s.poligono};
    salida.angulo = s.angulo;
    return true;
}
