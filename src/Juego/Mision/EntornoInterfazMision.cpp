#include "Juego/Mision/EntornoInterfazMision.h"
#include "data/ParGlobal.h"

#include <algorithm>

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "Juego/Interfaz/Coleccionario.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Interfaz/CaraAnimada.h"
#include "Juego/Interfaz/ColaAnimacionesGrafico.h"
#include "Juego/Interfaz/RetratoCara3D.h"
#include "Juego/Interfaz/V_GraficoLibreta.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/Dificultades.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mision/PantallaCarga.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "data/Configuracion.h"
#include "data/NodoDatos.h"
#include "utils/GestorVentanas.h"

void EntornoInterfazMision::ActualizaProgreso(int32_t porcentaje)
{
    if (g_PantallaCarga) g_PantallaCarga->ActualizaProgreso(0, FASE_CARGA, porcentaje);
}

bool EntornoInterfazMision::IsComandoEnEvento(int32_t comando, const EventoInput& evento)
{
    const std::vector<int32_t> comandos = mision.App().GetComandosEvento(evento.param1);
    return std::find(comandos.begin(), comandos.end(), comando) != comandos.end();
}

int32_t EntornoInterfazMision::BuscaComando(const char* nombre) { return mision.App().BuscaComando(nombre); }

void EntornoInterfazMision::GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas)
{
    mision.App().GetTextoComando(comando, texto, longitud, comillas);
}

bool EntornoInterfazMision::IsComandoActivo(const char* nombre)
{
    AplicacionMision& app = mision.App();
    const int32_t comando = app.BuscaComando(nombre);
    return comando != ControlTerminal::SIN_COMANDO && app.IsComandoActivo(comando);
}

GEConjuntoLibrerias* EntornoInterfazMision::GetLibreriasInterfaz() { return mision.GetLibreriasInterfaz(); }

GEFuente* EntornoInterfazMision::GetFuente(int32_t cual) { return mision.App().GetFuenteInterfaz(cual); }

const GEImagen* EntornoInterfazMision::GetImagenCursor(int32_t cursor) { return mision.App().GetImagenCursor(cursor); }

V_Ventana* EntornoInterfazMision::GetRaiz()
{
    return mision.GetVentanas() != nullptr ? mision.GetVentanas()->GetRaiz() : nullptr;
}

void EntornoInterfazMision::SetFlags(uint32_t bits) { mision.SetFlags(bits); }
void EntornoInterfazMision::QuitaFlags(uint32_t bits) { mision.QuitaFlags(bits); }
void EntornoInterfazMision::SetEscenarioPedido(int32_t valor) { mision.SetEscenarioPedido(valor); }

bool EntornoInterfazMision::HayPaginasColeccionario()
{
    return mision.GetColeccionario() != nullptr && mision.GetColeccionario()->IsConPaginas();
}

const Secuencias3d* EntornoInterfazMision::GetSecuencias() { return mision.GetSecuencias(); }

void EntornoInterfazMision::PonManejadorRaton(ManejadorRaton* manejador)
{
    if (GestorVentanas* ventanas = mision.GetVentanas()) ventanas->SetManejadorRaton(manejador);
}

Bicho* EntornoInterfazMision::BuscaBichoEnVentana(V_Ventana* ventana, int32_t x, int32_t y)
{
    auto* visor = dynamic_cast<V_Visor*>(ventana);
    if (visor == nullptr) return nullptr;
    Bicho* bicho = nullptr;
    Area* area = nullptr;
    visor->BuscaEnPunto(x, y, bicho, area);
    return bicho;
}

std::unique_ptr<ColaCara> EntornoInterfazMision::CreaColaCara()
{
    Mision* m = &mision;
    auto cola = std::make_unique<ColaAnimacionesGrafico>([m] { return m->GetSecuencias(); });
    cola->Inicializa(0, 0);
    return cola;
}

std::unique_ptr<DibujoCara> EntornoInterfazMision::CreaDibujoCara(const NodoDatos& bloque, const InfoBoton*)
{
    Mision* m = &mision;
    if (g_Configuracion != nullptr && g_Configuracion->caras3D)
        return std::make_unique<RetratoCara3D>([m] { return m->GetSecuencias(); },
                                               [] { return GetDificultadActual(); });
    auto cara = std::make_unique<CaraAnimada>(
        [m](const char* nombre) {
            const GEConjuntoLibrerias* librerias = m->GetLibreriasInterfaz();
            return librerias != nullptr ? librerias->BuscaImagen(nombre) : nullptr;
        },
        [] { return GetDificultadActual(); });
    char nombre[64], muerto[64], animacion[64];
    bloque.GetCadena("BMPS", nombre, sizeof nombre, "");
    bloque.GetCadena("MUERTO", muerto, sizeof muerto, "");
    bloque.GetCadena("ABI", animacion, sizeof animacion, "");
    cara->Inicializa(nombre, muerto, animacion);
    return cara;
}

std::unique_ptr<V_GraficoControl> EntornoInterfazMision::CreaVentanaLibreta(ControlTerminal& elemento,
                                                                            const NodoDatos& bloque)
{
    Mision* m = &mision;
    auto ventana = std::make_unique<V_GraficoLibreta>([m] { return m->GetVisores(); });
    AjustesLibreta ajustes;
    ajustes.imagen = mision.GetBmpLibreta();
    ajustes.mundoX = mision.GetMundoX();
    for (int32_t i = 0; i < 2; ++i) {
        ajustes.p0[i] = mision.GetLibretaP0()[i];
        ajustes.p1[i] = mision.GetLibretaP1()[i];
    }
    ajustes.offsetX = mision.GetOffsetXMapa();
    ajustes.offsetY = mision.GetOffsetYMapa();
    if (ventana->Lee(elemento, bloque, ajustes) != 0) return nullptr;
    return ventana;
}

bool EntornoInterfazMision::IsPartidaRed() { return mision.App().IsPartidaRed(); }
void EntornoInterfazMision::PideCambioPantalla(int32_t pantalla) { mision.App().PideCambioPantalla(pantalla); }
void EntornoInterfazMision::PideCambioPantallaMenu() { mision.App().PideAyuda(); }

SubInterfaz* EntornoPeticionesMision::BuscaSubInterfaz(const Bicho* bicho)
{
    return mision.GetInterfaz() != nullptr ? mision.GetInterfaz()->BuscaSubInterfaz(bicho) : nullptr;
}

SubInterfaz* EntornoPeticionesMision::BuscaSubInterfazPorNombre(const char* nombre)
{
    return mision.GetInterfaz() != nullptr ? mision.GetInterfaz()->BuscaSubInterfazPorNombre(nombre) : nullptr;
}

const char* EntornoPeticionesMision::GetNombreSubInterfaz(const SubInterfaz* panel)
{
    return panel != nullptr ? panel->GetNombre() : "";
}

Bicho* EntornoPeticionesMision::GetBichoSubInterfaz(const SubInterfaz* panel)
{
    return panel != nullptr ? const_cast<SubInterfaz*>(panel)->GetBicho() : nullptr;
}

SubInterfaz* EntornoPeticionesMision::GetSubInterfazActual()
{
    return mision.GetInterfaz() != nullptr ? mision.GetInterfaz()->GetSubInterfazActual() : nullptr;
}

bool EntornoPeticionesMision::IsModoInterfaz()
{
    return mision.GetInterfaz() != nullptr && mision.GetInterfaz()->IsModoConsola();
}

EntornoPeticionesMision::~EntornoPeticionesMision() { DestruyeVentanaInfo(); }

bool EntornoPeticionesMision::CreaVentanaInfo(int32_t id)
{
    DestruyeVentanaInfo();
    auto ventana = std::make_unique<V_InfoPrismaticos>();
    if (ventana->Crea(id) != 0) return false;
    ventanaInfo = std::move(ventana);
    return true;
}

void EntornoPeticionesMision::DestruyeVentanaInfo()
{
    QuitaVentanaInfo();
    ventanaInfo.reset();
}

void EntornoPeticionesMision::SituaVentanaInfo(int32_t x, int32_t y)
{
    if (ventanaInfo) ventanaInfo->SetPosicion(x, y);
}

void EntornoPeticionesMision::EnlazaVentanaInfo(Bicho* bicho)
{
    if (ventanaInfo) ventanaInfo->SetBicho(bicho);
}

void EntornoPeticionesMision::AnadeVentanaInfo()
{
    if (!ventanaInfo || ventanaInfo->GetPadre()) return;
    if (V_Ventana* raiz = mision.GetVentanas() ? mision.GetVentanas()->GetRaiz() : nullptr)
        raiz->AnadeHijo(ventanaInfo.get());
}

void EntornoPeticionesMision::QuitaVentanaInfo()
{
    if (!ventanaInfo) return;
    if (V_Ventana* padre = ventanaInfo->GetPadre()) padre->QuitaHijo(ventanaInfo.get());
    ventanaInfo->SetBicho(nullptr);
}

void EntornoPeticionesMision::GetDesplazamientosCamara(const SubInterfaz* panel, uint32_t& giro, uint32_t& inclinacion)
{
    giro = inclinacion = 0;
    if (panel == nullptr) return;
    auto* propio = const_cast<SubInterfaz*>(panel);
    propio->GetGiroMirada(giro);
    propio->GetInclinacionMirada(inclinacion);
}

// ---- The views ----

bool EntornoInterfazMision::GetPuntoRaton(PuntoCursor& punto)
{
    punto = PuntoCursor{};
    GestorVisores* visores = mision.GetVisores();
    if (visores == nullptr) return false;
    int32_t escenario = 0;
    visores->GetPuntoRaton(punto, escenario);
    return punto.IsEncontrado();
}

VisorInterfaz* EntornoInterfazMision::GetVisorEnRaton()
{
    GestorVisores* visores = mision.GetVisores();
    visorRaton.visor = visores != nullptr ? visores->GetVisorEnRaton() : nullptr;
    return visorRaton.visor != nullptr ? &visorRaton : nullptr;
}

void EntornoInterfazMision::DetieneActivo()
{
    if (GestorVisores* visores = mision.GetVisores()) visores->DetieneActivo();
}

ColaPeticionesVista* EntornoInterfazMision::GetPeticionesVista()
{
    GestorVisores* visores = mision.GetVisores();
    return visores != nullptr ? visores->GetPeticiones() : nullptr;
}

void EntornoInterfazMision::SigueBichoActivo(Bicho* bicho)
{
    if (GestorVisores* visores = mision.GetVisores(); visores != nullptr && bicho != nullptr)
        visores->SigueBichoActivo(bicho, true);
}

void EntornoInterfazMision::DesplazaActivo(const PuntoCursor& punto)
{
    if (GestorVisores* visores = mision.GetVisores()) visores->DesplazaActivo(punto.PuntoPlano);
}

// ---- Countdown elements ----

int32_t EntornoInterfazMision::GetDificultad() { return GetDificultadActual(); }

void EntornoInterfazMision::IniciaCuentaAtras(int32_t minutos, int32_t segundos, int32_t decimas, uint32_t evento)
{
    mision.SetCuentaAtras(minutos, segundos, decimas, evento);
}

bool EntornoInterfazMision::GetCuentaAtras(int32_t& minutos, int32_t& segundos, int32_t& decimas)
{
    return mision.GetCuentaAtras(minutos, segundos, decimas);
}

void EntornoInterfazMision::ParaCuentaAtras() { mision.ParaCuentaAtras(); }

PoligonoMapa* EntornoInterfazMision::GetPoligonoBajoPunto(const char* escenario, const Vector3D& punto)
{
    const int32_t numero = GetNumEscenarioMundo(escenario);
    return numero >= 0 ? GetPoligonoBajoPuntoMundo(numero, punto) : nullptr;
}

bool EntornoInterfazMision::IsVisorEnRatonConEscenario()
{
    GestorVisores* visores = mision.GetVisores();
    V_Visor* visor = visores != nullptr ? visores->GetVisorEnRaton() : nullptr;
    return visor != nullptr && visor->GetNumEscenario() >= 0;
}

void EntornoInterfazMision::SitiaActivo(const Vector3D& punto, int32_t escenario)
{
    GestorVisores* visores = mision.GetVisores();
    V_Visor* activo = visores != nullptr ? visores->GetVisorActivo() : nullptr;
    if (activo == nullptr) return;
    if (escenario >= 0 && activo->GetNumEscenario() != escenario) activo->SetEscenarioNumero(escenario);
    const float p[3] = {punto.x, punto.y, punto.z};
    activo->CentraEnPunto(p);
}

int32_t EntornoInterfazMision::GetEscenarioActivo()
{
    GestorVisores* visores = mision.GetVisores();
    return visores != nullptr && visores->GetVisorActivo() != nullptr ? visores->GetEscenarioActivo() : -1;
}

void EntornoInterfazMision::CentraVisorEnBicho(Bicho* bicho, int32_t)
{
    if (GestorVisores* visores = mision.GetVisores(); visores != nullptr && bicho != nullptr)
        visores->CentraEnBicho(bicho);
}

bool EntornoInterfazMision::IsEnPantalla(const Bicho* bicho)
{
    GestorVisores* visores = mision.GetVisores();
    V_Visor* visor = visores != nullptr ? visores->GetVisorActivo() : nullptr;
    if (visor == nullptr || visor->GetRender3D() == nullptr || bicho == nullptr) return true;
    const Vector3D& p = bicho->GetPosicion();
    const float punto[3] = {p.x, p.y, p.z};
    float ventana[2];
    visor->MundoAVentana(punto, ventana);
    const float x = ventana[0], y = ventana[1];
    GERect pantalla;
    visor->GetRectPantalla(pantalla);
    // A point on the border counts as outside.
    return x > float(pantalla.x) && y > float(pantalla.y) && x < float(pantalla.x + pantalla.ancho) &&
           y < float(pantalla.y + pantalla.alto);
}

Bicho* EntornoInterfazMision::BuscaBichoEnCursor()
{
    GestorVisores* visores = mision.GetVisores();
    return visores != nullptr ? visores->BuscaBichoEnCursor() : nullptr;
}

bool EntornoInterfazMision::VisorMision::IsEscenarioGirable() { return visor->IsEscenarioGirable(); }
void EntornoInterfazMision::VisorMision::VistaAnterior() { visor->VistaAnterior(); }
void EntornoInterfazMision::VisorMision::VistaSiguiente() { visor->VistaSiguiente(); }
void EntornoInterfazMision::VisorMision::GiraPuntoAnterior() { visor->GiraPuntoAnterior(); }
void EntornoInterfazMision::VisorMision::GiraPuntoSiguiente() { visor->GiraPuntoSiguiente(); }
bool EntornoInterfazMision::VisorMision::IsGiroLibre() { return visor->IsEscenarioLibre(); }
void EntornoInterfazMision::VisorMision::GiraMas(int32_t angulo) { visor->GiraMas(angulo); }
float EntornoInterfazMision::VisorMision::GetZoom() { return visor->GetZoom(); }
void EntornoInterfazMision::VisorMision::GetCamaraEnPantalla(float punto[2])
{
    punto[0] = punto[1] = 0.0f;
    if (visor->GetRender3D() == nullptr) return;
    float camara[3];
    visor->GetPosicionCamara(camara, false);
    visor->GetTransformacion().Proyecta(punto, camara);
}
void EntornoInterfazMision::VisorMision::CentraEnPuntoPantalla(const float punto[2])
{
    visor->CentraEnPuntoPantalla(punto);
}

void EntornoInterfazMision::SetConoAutomatico()
{
    if (Mundo* mundo = mision.GetMundo()) mundo->SetModoMarcador(1);
}

void EntornoInterfazMision::SuspendeCono()
{
    if (Mundo* mundo = mision.GetMundo()) mundo->ApagaMarcador();
}

void EntornoInterfazMision::MarcaBicho(Bicho* bicho)
{
    if (Mundo* mundo = mision.GetMundo()) mundo->MarcaBicho(bicho);
}

void EntornoInterfazMision::ColocaTestigo(const PuntoCursor& punto)
{
    if (Mundo* mundo = mision.GetMundo()) mundo->MuestraTestigo(punto.PuntoMundo, punto.PoligonoSuelo);
}

void EntornoInterfazMision::GetEstadoPad(EstadoPad& pad)
{
    pad = EstadoPad{};
    int32_t x = 0, y = 0;
    if (!mision.App().GetEstadoPad(pad.botones.data(), EstadoPad::NUM_BOTONES, x, y)) return;
    // A recorded or misread axis outside the pad's range is brought into it.
    pad.x = LimitaEjePad(x);
    pad.y = LimitaEjePad(y);
}

void EntornoInterfazMision::GetParametrosConsola(float& umbralMoverse, float& umbralCorrer, uint8_t& unSoloBicho)
{
    umbralMoverse = umbralCorrer = 0.0f;
    unSoloBicho = 0;
    if (g_ParGlobal == nullptr) return;
    umbralMoverse = g_ParGlobal->GetDatoFloat(g_ParGlobal->BuscaDato("MINIMO_RADIO_MOVERSE"));
    umbralCorrer = g_ParGlobal->GetDatoFloat(g_ParGlobal->BuscaDato("MINIMO_RADIO_CORRER"));
    unSoloBicho =
        static_cast<uint8_t>(g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato("UN_SOLO_BICHO_INTERESANTE")) & 0xFF);
}
