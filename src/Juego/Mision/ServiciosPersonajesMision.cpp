#include "Juego/Mision/ServiciosPersonajesMision.h"

#include <cstring>

#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/IA/Patrullas/EntePatrullaPresos.h"
#include "Juego/Bichos/ComporAlambrada.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosDispositivos.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/SeleccionPersonajes.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Interfaz/InterfazInventario.h"
#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Personajes/CarasPersonajes.h"
#include "Juego/Personajes/ManejadorArmaUsuario.h"
#include "Juego/Vistas/ColaPeticionesVista.h"
#include "Juego/Vistas/GestorVisores.h"

namespace {

// A switch's view is posted as a position request.
constexpr int32_t TIPO_PETICION_VISTA_INTERRUPTOR = 8;

}  // namespace

bool ServiciosPersonajesMision::IsParteLlena(const char* dueno) const
{
    return dueno != nullptr &&
           (std::strcmp(dueno, "missions") == 0 || std::strcmp(dueno, "patrols") == 0 ||
            std::strcmp(dueno, "interface") == 0 || std::strcmp(dueno, "mission logic") == 0 ||
            std::strcmp(dueno, "interface marks") == 0 || std::strcmp(dueno, "interface notices") == 0 ||
            std::strcmp(dueno, "interface controls") == 0 || std::strcmp(dueno, "weapons' impacts") == 0 ||
            std::strcmp(dueno, "network ownership") == 0 || std::strcmp(dueno, "ladders and hooks") == 0 ||
            std::strcmp(dueno, "switches") == 0);
}

void ServiciosPersonajesMision::SetJugadorPersonaje(Bicho* bicho, int32_t jugador)
{
    SetJugadorDePersonaje(bicho, jugador);
}

int32_t ServiciosPersonajesMision::GetJugadorDe(const Bicho* bicho) { return GetJugadorDePersonaje(bicho); }
bool ServiciosPersonajesMision::IsJuegoConDuenos() { return IsDuenosPersonajes(); }

void ServiciosPersonajesMision::MarcaPersonaje(Bicho* bicho)
{
    if (SupraInterfaz* interfaz = Interfaz()) interfaz->MarcaPersonaje(bicho);
}

void ServiciosPersonajesMision::DesmarcaPersonaje(Bicho* bicho)
{
    if (SupraInterfaz* interfaz = Interfaz()) interfaz->DesmarcaPersonaje(bicho);
}

void ServiciosPersonajesMision::QuitaMarcaParacaidas()
{
    if (SupraInterfaz* interfaz = Interfaz()) interfaz->OcultaRadioParacaidas();
}

bool ServiciosPersonajesMision::PuedeAbrirInventario(Bicho* bicho)
{
    SupraInterfaz* interfaz = Interfaz();
    return interfaz != nullptr && interfaz->PuedeAbrirInventario(bicho);
}

void ServiciosPersonajesMision::AbreInventarioRobo(Bicho* ladron, Bicho* victima)
{
    AbreVentanaInventario(ladron, victima);
}

void ServiciosPersonajesMision::MarcaColeccionable(int32_t indice)
{
    if (Intendencia* intendencia = GetIntendenciaEnCurso()) intendencia->RecogePieza(indice);
}

void ServiciosPersonajesMision::NotificaObjetoCogido(Bicho*, Bicho*) {}

float ServiciosPersonajesMision::GetVelocidadSeguimientoPatrulla(Ente* ente, float distancia)
{
    return GetVelocidadFilaPatrulla(ente, distancia);
}

void ServiciosPersonajesMision::QuitaPrisioneroPatrulla(Ente* ente, Bicho* bicho)
{
    SueltaPrisioneroPatrulla(ente, bicho);
}

std::unique_ptr<ManejadorArma> ServiciosPersonajesMision::CreaManejadorArma()
{
    return std::make_unique<ManejadorArmaUsuario>();
}

bool ServiciosPersonajesMision::IsInvulnerableProtas()
{
    return g_Mision != nullptr && g_Mision->IsInvulnerableProtas();
}

void ServiciosPersonajesMision::LanzaRespuestaVozBicho(Bicho* bicho, int32_t clave)
{
    if (SupraInterfaz* interfaz = Interfaz()) interfaz->LanzaRespuestaVozBicho(bicho, clave);
}

namespace {

SubInterfaz* PanelDe(ControlPersonaje* control) { return dynamic_cast<SubInterfaz*>(control); }

}  // namespace

void ServiciosPersonajesMision::EmpiezaMirada(Bicho* bicho)
{
    if (SubInterfaz* panel = PanelDe(GetControlInterfazDeBicho(bicho))) panel->EmpiezaMirada();
}

void ServiciosPersonajesMision::TerminaMirada(Bicho* bicho)
{
    if (SubInterfaz* panel = PanelDe(GetControlInterfazDeBicho(bicho))) panel->TerminaMirada();
}

void ServiciosPersonajesMision::EmpiezaControlTeclado(Bicho* bicho)
{
    if (SupraInterfaz* interfaz = Interfaz()) interfaz->EmpiezaControlTeclado(bicho);
}

void ServiciosPersonajesMision::TerminaControlTeclado(Bicho* bicho)
{
    if (SupraInterfaz* interfaz = Interfaz()) interfaz->TerminaControlTeclado(bicho);
}

void ServiciosPersonajesMision::ActualizaControlTeclado()
{
    if (SupraInterfaz* interfaz = Interfaz()) interfaz->ActualizaGrupoVehiculoActual();
}

void ServiciosPersonajesMision::SetTecladoControl(ControlPersonaje* control, bool activo)
{
    if (SubInterfaz* panel = PanelDe(control)) panel->SetControlTeclado(activo ? 1 : 0);
}

bool ServiciosPersonajesMision::IsJugadorLocal(int32_t jugador) { return !IsDuenosPersonajes() && jugador == 0; }

void ServiciosPersonajesMision::RefrescaInventario(Bicho*)
{
    if (InterfazInventario* inventario = GetInterfazInventario()) inventario->ConfirmaOrden();
}

void ServiciosPersonajesMision::RefrescaObjetos() { RefrescaInventario(nullptr); }

void ServiciosPersonajesMision::AvisaNuevoDueno(Bicho* bicho)
{
    if (SupraInterfaz* interfaz = Interfaz()) interfaz->CambiaDuenoPerro(bicho);
}

void ServiciosPersonajesMision::AbreVentanaInventario(Bicho* personaje, Bicho* objetivo)
{
    if (SupraInterfaz* interfaz = g_Mision != nullptr ? g_Mision->GetInterfaz() : nullptr)
        interfaz->AbreInventario(personaje, objetivo);
}

void ServiciosPersonajesMision::AbrePeticionInventario(int32_t, Bicho* personaje, Bicho* objetivo)
{
    if (g_Mision != nullptr) g_Mision->AbrePeticionInventario(personaje, objetivo);
}

void ServiciosPersonajesMision::AbreRespuestaInventario(int32_t, Bicho* personaje, Bicho* objetivo)
{
    if (g_Mision != nullptr) g_Mision->AbrePeticionInventario2(personaje, objetivo);
}

void ServiciosPersonajesMision::CierraPeticionInventario()
{
    if (g_Mision != nullptr) g_Mision->CierraPeticionInventario();
}

void ServiciosPersonajesMision::CierraRespuestaInventario()
{
    if (g_Mision != nullptr) g_Mision->CierraPeticionInventario2();
}

int32_t ServiciosPersonajesMision::PideVistaPosicion(Bicho* bicho, const PosMundo& pos, int32_t tipo)
{
    return PideVistaPosicionOrientada(bicho, pos, tipo, AngulosVista{});
}

int32_t ServiciosPersonajesMision::PideVistaPosicionOrientada(Bicho* bicho, const PosMundo& pos, int32_t tipo,
                                                              const AngulosVista& angulos)
{
    ColaPeticionesVista* cola = Cola();
    if (cola == nullptr) return -1;
    PosicionVista vista;
    vista.posicion = {pos.x, pos.y, pos.z};
    vista.poligono = pos.poligono;
    vista.escenario = g_Mundo != nullptr ? g_Mundo->GetEscenarioDePoligono(pos.poligono) : -1;
    vista.giro = angulos.giro;
    vista.inclinacion = angulos.inclinacion;
    vista.zoom = angulos.zoom;
    return cola->AnadePosicion(bicho, vista, tipo);
}

int32_t ServiciosPersonajesMision::PideVistaInterruptor(Bicho* personaje, Bicho* interruptor)
{
    if (personaje == nullptr || interruptor == nullptr || interruptor->GetTipoCompor() != TPB_INTERRUPTOR) return -1;
    const auto* datos = static_cast<const DatosInterruptor*>(interruptor->GetDatosTipo());
    ColaPeticionesVista* cola = Cola();
    if (datos == nullptr || cola == nullptr || (datos->flags & INTERRUPTOR_CON_VISTA) == 0) return -1;
    PosicionVista vista;
    vista.posicion = {datos->vista.posicion.x, datos->vista.posicion.y, datos->vista.posicion.z};
    vista.poligono = datos->vista.posicion.poligono;
    vista.escenario = datos->vista.escenario;
    vista.giro = datos->vista.giro;
    vista.inclinacion = datos->vista.inclinacion;
    vista.zoom = datos->vista.zoom;
    return cola->AnadePosicion(personaje, vista, TIPO_PETICION_VISTA_INTERRUPTOR);
}

int32_t ServiciosPersonajesMision::PideVistaBicho(Bicho* bicho, int32_t tipo)
{
    ColaPeticionesVista* cola = Cola();
    return cola != nullptr ? cola->Anade(bicho, tipo, nullptr) : -1;
}

void ServiciosPersonajesMision::QuitaPeticionVista(int32_t id)
{
    if (ColaPeticionesVista* cola = Cola()) cola->QuitaPeticion(id);
}

bool ServiciosPersonajesMision::GetDatosEscalaAccion(const Bicho* escala, DatosEscalaAccion& datos)
{
    return LeeDatosEscalaAccion(escala, datos);
}

namespace {

const ComporGancho* GanchoDe(const Bicho* b)
{
    const auto* g =
        b != nullptr && b->GetTipoCompor() == TIPO_GANCHO ? dynamic_cast<const ComporGancho*>(b->GetCompor()) : nullptr;
    return g != nullptr && g->IsInicializado() ? g : nullptr;
}

}  // namespace

bool ServiciosPersonajesMision::GetDatosGanchoAccion(const Bicho* gancho, DatosGanchoAccion& datos)
{
    const ComporGancho* g = GanchoDe(gancho);
    if (g == nullptr) return false;
    const RegistroColgado& c = g->colgado;
    datos = DatosGanchoAccion{};
    datos.desplegado = c.desplegado;
    datos.descolgado = c.sujeto;
    datos.cuerda = gancho->IsEstado(PALABRA_COMPOR_2, ComporGancho::MASCARA_B_CUERDA) ? 1 : 0;
    datos.extremo1 = PosMundo{c.puntoArriba.x, c.puntoArriba.y, c.puntoArriba.z, c.poligonoArriba};
    datos.extremo2 = PosMundo{c.puntoAbajo.x, c.puntoAbajo.y, c.puntoAbajo.z, c.poligonoAbajo};
    datos.umbral = ComporGancho::LONGITUD_CUERDA;
    return true;
}

int32_t ServiciosPersonajesMision::GetEstadoCogida(const Bicho* objeto)
{
    if (const ComporGancho* g = GanchoDe(objeto)) {
        if (g->IsOcupado() || g->estado != ComporGancho::REPOSO) return ESTADO_COGIDA_OCUPADO;
        return g->colgado.desplegado != 0 ? ESTADO_COGIDA_DESPLEGADO : ESTADO_COGIDA_SUELTO;
    }
    const ComporEscala* e = GetComporEscala(objeto);
    if (e == nullptr || !e->IsInicializado() || !e->IsQuitable()) return ESTADO_COGIDA_SIN_DATOS;
    if (e->IsOcupada() || e->estado != ComporEscala::REPOSO) return ESTADO_COGIDA_OCUPADO;
    return e->escalada.desplegada != 0 ? ESTADO_COGIDA_DESPLEGADO : ESTADO_COGIDA_SUELTO;
}

int32_t ServiciosPersonajesMision::PideEntregaObjeto(Bicho* objeto, Bicho* personaje, Bicho* ventana)
{
    if (g_Mundo == nullptr || GetEstadoCogida(objeto) != ESTADO_COGIDA_DESPLEGADO) return 1;
    if (const ComporGancho* g = GanchoDe(objeto)) {
        g_Mundo->AvisaGanchoEntrada(personaje, ventana, objeto);
        return g->estado == ComporGancho::DESCOLGANDO ? 0 : 1;
    }
    const ComporEscala* e = GetComporEscala(objeto);
    g_Mundo->AvisaEscalaEntrada(personaje, ventana, objeto);
    return e->estado == ComporEscala::RECOGIENDO ? 0 : 1;
}

int32_t ServiciosPersonajesMision::GetPuntosAlambrada(const Bicho* alambrada, PosMundo* puntos)
{
    const ComporAlambrada* a = GetComporAlambrada(alambrada);
    if (a == nullptr || puntos == nullptr) return 0;
    puntos[0] = PosMundo{a->datos.posA.x, a->datos.posA.y, a->datos.posA.z, a->datos.poligonoA};
    puntos[1] = PosMundo{a->datos.posB.x, a->datos.posB.y, a->datos.posB.z, a->datos.poligonoB};
    return 2;
}

int32_t ServiciosPersonajesMision::PideVistaObjeto(Bicho* bicho, int32_t tipo, Bicho* objeto)
{
    ColaPeticionesVista* cola = Cola();
    return cola != nullptr ? cola->Anade(bicho, tipo, objeto) : -1;
}

bool ServiciosPersonajesMision::IsEscenarioConPeticiones(int32_t indice)
{
    ListaEscenarios* lista = g_Mundo != nullptr ? g_Mundo->Gestores().GetEscenarios().get() : nullptr;
    const Escenario* e = lista != nullptr && indice >= 0 ? lista->GetEscenario(indice) : nullptr;
    return e != nullptr && (e->flagsCamara & Escenario::CAMARA_SUBJETIVA) != 0;
}

void ServiciosPersonajesMision::CierraPuerta(Bicho* paso)
{
    if (paso == nullptr) return;
    if (paso->GetTipoCompor() == TIPO_COMPOR_VENTANA) {
        CierraPuertaVentana(paso);
    } else if (paso->GetTipoCompor() == TIPO_COMPOR_PUERTA && paso->GetDatosTipo() != nullptr) {
        static_cast<DatosPuerta*>(paso->GetDatosTipo())->Cierra();
    }
}

ColaPeticionesVista* ServiciosPersonajesMision::Cola()
{
    GestorVisores* visores = g_Mision != nullptr ? g_Mision->GetVisores() : nullptr;
    return visores != nullptr ? visores->GetPeticiones() : nullptr;
}

SupraInterfaz* ServiciosPersonajesMision::Interfaz()
{
    SupraInterfaz* interfaz = g_Mision != nullptr ? g_Mision->GetInterfaz() : nullptr;
    return interfaz != nullptr && interfaz->IsCargada() ? interfaz : nullptr;
}
