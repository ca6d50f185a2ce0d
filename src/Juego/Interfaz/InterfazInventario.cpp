#include "Juego/Interfaz/InterfazInventario.h"

#include <algorithm>
#include <string>

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Interfaz/CaraAnimada.h"
#include "Juego/Interfaz/SubInterfazMochila.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Interfaz/VentanaExamen.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "base/CListaProtegida.h"
#include "utils/GestorVentanas.h"

namespace {

InterfazInventario* s_inventario = nullptr;

constexpr size_t kLargoRuta = 500;
constexpr const char* kCarpeta = "DATA\\INTERFAZ\\";
constexpr int32_t kSinClase = 112;

// A path built piece by piece within the buffer's limit.
std::string RutaLibreria(const char* nombre)
{
    std::string ruta = kCarpeta;
    ruta += nombre != nullptr ? nombre : "";
    ruta += ".GRL";
    if (ruta.size() > kLargoRuta - 1) ruta.resize(kLargoRuta - 1);
    return ruta;
}

// The character flags of the partner test are the control flags the player behaviour keeps
// (`PALABRA_CONTROL`): bit 0 the player flag of a squad member it controls, bit 6 the crowd flag,
// bit 7 a character bound to a player behaviour; any of bits 0 to 4, 6 and 7 makes a partner kind.
constexpr uint32_t kFlagsPareja =
    CONTROL_SELECCIONABLE | 0x2 | 0x4 | 0x8 | CONTROL_SELECCIONABLE_2 | 0x40 | CONTROL_ENGANCHADO;

bool IsMiembroEscuadra(const Bicho* b) { return b->IsEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE); }

bool EnSuelo(const Bicho* b) { return b->GetPoligono() != nullptr && b->GetVehiculo() == nullptr; }

// Squad members, crowd characters and the others one may exchange with by their flags, and a
// body nobody holds.
bool IsTipoPareja(const Bicho* c)
{
    if (c->IsEstado(PALABRA_CONTROL, kFlagsPareja)) return true;
    return c->GetPortador() == nullptr && c->IsEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO);
}

}  // namespace

InterfazInventario* GetInterfazInventario() { return s_inventario; }
void PonInterfazInventario(InterfazInventario* inventario) { s_inventario = inventario; }

InterfazInventario::InterfazInventario() = default;

InterfazInventario::~InterfazInventario() { Libera(); }

std::unique_ptr<VentanaExaminar> InterfazInventario::CreaVentana(SupraInterfaz* nuevaInterfaz,
                                                                 GEConjuntoLibrerias* conjunto)
{
    return std::make_unique<VentanaExaminar>(nuevaInterfaz, conjunto);
}

void InterfazInventario::AnadeLibreria(const std::string& nombre)
{
    for (const std::string& n : nombres)
        if (n.size() == nombre.size() && std::equal(n.begin(), n.end(), nombre.begin(),
                                                    [](char a, char b) { return std::toupper(a) == std::toupper(b); }))
            return;
    nombres.push_back(nombre);
    librerias->AnadeLibreria(nombre.c_str());
}

int32_t InterfazInventario::Inicializa(SupraInterfaz* nuevaInterfaz)
{
    Libera();
    interfaz = nuevaInterfaz;
    librerias = std::make_unique<GEConjuntoLibrerias>();
    ventana = CreaVentana(interfaz, librerias.get());
    bool fallo = librerias->Inicializa() != 0;
    nombres.clear();
    AnadeLibreria(LIBRERIA);
    if (CListaProtegida<Bicho*>* bichos = GetBichosMundoEnCurso()) {
        CIteradorListaProtegida<Bicho*> it;
        for (it.Inicia(bichos, true); !it.iterador.IsFinal(); it.iterador.Avanza()) {
            Bicho* b = it.iterador.Actual();
            if (b == nullptr) continue;
            if (Mochila* mochila = b->GetMochila()) {
                AnadeLibreria(RutaLibreria(GetNombreGraficoCuadricula(mochila->GetGrafico())));
                const char* arma = GetGraficoCasillaArma(mochila->GetGrafico());
                if (arma != nullptr && arma[0] != '\0')
                    AnadeLibreria(RutaLibreria(std::string(arma).substr(0, 32).c_str()));
            }
            if (const DimCuadricula* dim = b->GetDimCuadricula()) {
                AnadeLibreria(RutaLibreria(GetNombreClaseGrafico(dim->grafico)));
                const int32_t companera = GetClaseGraficoPorCodigo(dim->grafico);
                if (companera != kSinClase) AnadeLibreria(RutaLibreria(GetNombreClaseGrafico(companera)));
            }
        }
    }
    if (!fallo && ventana->Inicializa() == 0) {
        inicializado = 1;
        return 0;
    }
    ventana.reset();
    librerias.reset();
    return 1;
}

void InterfazInventario::Libera()
{
    if (ventana) ventana->Libera();
    ventana.reset();
    if (librerias) librerias->Libera();
    librerias.reset();
    nombres.clear();
    inicializado = 0;
    reconstrucciones = 0;
}

bool InterfazInventario::MismoVehiculo(const Bicho* a, const Bicho* b)
{
    return a != nullptr && b != nullptr && a->GetVehiculo() != nullptr && a->GetVehiculo() == b->GetVehiculo() &&
           IsMiembroEscuadra(a) && IsMiembroEscuadra(b);
}

bool InterfazInventario::EsParejaAlcanzable(const Bicho* examinado, const Bicho* otro)
{
    if (DistanciaCuadBichos(examinado, otro) >= DISTANCIA_PAREJA_CUAD) return false;
    if (otro->GetVehiculo() != nullptr || !EnSuelo(examinado) || !EnSuelo(otro)) return true;
    PoligonoMapa* poligono = examinado->GetPoligono();
    GeometriaEscenario* geometria =
        g_Mundo != nullptr ? g_Mundo->GetGeometriaEscenario(GetEscenarioDeSuelo(poligono)) : nullptr;
    if (geometria == nullptr) return true;
    PoligonoMapa* salida = nullptr;
    return geometria->IsCaminoLibreAltura(examinado->GetPosicion(), otro->GetPosicion(), poligono, &salida, nullptr,
                                          nullptr);
}

bool InterfazInventario::PasaPrueba(const Bicho* examinado, const Bicho* otro)
{
    if (examinado == nullptr || otro == nullptr) return false;
    if (EnSuelo(examinado) && EnSuelo(otro)) return EsParejaAlcanzable(examinado, otro) && IsTipoPareja(otro);
    return MismoVehiculo(examinado, otro);
}

std::vector<Bicho*> InterfazInventario::GetCandidatos()
{
    std::vector<Bicho*> candidatos;
    V_VentanaCuadricula* rejilla = ventana ? ventana->GetRejilla() : nullptr;
    Bicho* examinado = rejilla != nullptr ? rejilla->GetPortador() : nullptr;
    if (examinado == nullptr) return candidatos;
    candidatos.push_back(examinado);
    const size_t n = interfaz != nullptr ? interfaz->GetNumSubInterfaces() : 0;
    for (size_t i = 0; i < n; ++i) {
        SubInterfazMochila* panel = interfaz->GetSubInterfaz(i);
        Bicho* c = panel != nullptr ? panel->GetBicho() : nullptr;
        if (c == nullptr || c == examinado) continue;
        if (PasaPrueba(examinado, c) && ventana->PuedeSerPareja(c)) candidatos.push_back(c);
    }
    return candidatos;
}

void InterfazInventario::Actualiza()
{
    if (!ventana) return;
    if (GestorVentanas* gestor = ventana->GetGestor()) gestor->Actualiza();
    V_VentanaCuadricula* rejilla = ventana->GetRejilla();
    Bicho* examinado = rejilla != nullptr ? rejilla->GetPortador() : nullptr;
    if (examinado != nullptr) {
        const std::vector<Bicho*> candidatos = GetCandidatos();
        V_VentanaCuadricula* rejillaPareja = ventana->GetRejillaPareja();
        const bool parejaPerdida = rejillaPareja != nullptr && !PasaPrueba(examinado, rejillaPareja->GetPortador());
        bool rehace = parejaPerdida || candidatos.size() != ventana->GetRetratos().size();
        for (size_t i = 0; !rehace && i < candidatos.size(); ++i)
            rehace = ventana->GetRetratos()[i]->GetBicho() != candidatos[i];
        if (rehace) {
            ventana->VaciaRetratos();
            ++reconstrucciones;
            if (parejaPerdida) {
                if (IsDuenosPersonajes()) {
                    ventana->Cierra();
                    return;
                }
                // Alone again: the exchange button shows pressed and the partner goes.
                ventana->QuitaPareja(false);
                if (V_BotonModoExaminar* boton = ventana->GetBoton(V_BotonModoExaminar::INTERCAMBIAR)) {
                    boton->SetActivo(true);
                    ventana->botonPulsado = boton;
                }
            }
            CreaRetratos(candidatos, GetIdentidadBicho(examinado));
        }
    }
    ventana->ActualizaCaras();
    for (const auto& r : ventana->GetRetratos())
        if (r->GetCara() != nullptr) r->GetCara()->Renderiza(false);
    ventana->LimpiaOrdenConfirmada();
}

void InterfazInventario::Pinta(GELienzo& lienzo)
{
    if (ventana) ventana->Pinta(lienzo);
}

bool InterfazInventario::ProcesaMensaje(const EventoInput& evento)
{
    return ventana && ventana->ProcesaMensaje(evento);
}

void InterfazInventario::Redimensiona(int32_t ancho, int32_t alto)
{
    if (ventana) ventana->Redimensiona(ancho, alto);
}

void InterfazInventario::Abre(Bicho* examinado, uint8_t conModos, uint8_t conBotones)
{
    if (ventana) ventana->Abre(examinado, conModos, conBotones);
}

void InterfazInventario::AbrePareja(Bicho* pareja)
{
    if (ventana) ventana->AbrePareja(pareja);
}

void InterfazInventario::CreaRetratos(const std::vector<Bicho*>& bichos, int32_t identidad)
{
    if (ventana) ventana->CreaRetratos(bichos, identidad);
}

void InterfazInventario::Cierra()
{
    if (ventana) ventana->Cierra();
}

void InterfazInventario::ConfirmaOrden()
{
    if (ventana) ventana->ConfirmaOrden();
}
