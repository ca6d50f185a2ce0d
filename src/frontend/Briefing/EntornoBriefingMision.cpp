#include "frontend/Briefing/EntornoBriefingMision.h"

#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Intendencia/FlagsIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Sonido/FuentesSonidoEscenario.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "data/Configuracion.h"
#include "data/SesionJugador.h"
#include "sound/DispositivoSonido.h"
#include "sound/GestorMusica.h"
#include "sound/GestorSndFis.h"
#include "sound/GestorSonidosStatic.h"
#include "sound/GestorSonidosStream.h"

namespace {

Mundo* MundoMision() { return g_Mision ? g_Mision->GetMundo() : nullptr; }

FlagsIntendencia* FlagsMision()
{
    Mundo* mundo = MundoMision();
    Intendencia* intendencia = mundo ? mundo->Gestores().GetIntendencia().get() : nullptr;
    return intendencia ? intendencia->GetFlags() : nullptr;
}

FuentesSonidoEscenario* FuentesMision()
{
    Mundo* mundo = MundoMision();
    return mundo ? mundo->Gestores().GetFuentesSonido().get() : nullptr;
}

GestorVisores* VisoresMision() { return g_Mision ? g_Mision->GetVisores() : nullptr; }

}  // namespace

// A viewer slot of the mission's manager; every call finds the viewer again and does nothing when
// the slot is empty.
class EntornoBriefingMision::Visor : public VisorBriefing {
public:
    explicit Visor(int32_t indice) : indice(indice) {}

    void Situa(const float punto[3], float zoom) override
    {
        if (V_Visor* v = Get()) v->Situa(punto, zoom);
    }
    float GetZoom() const override
    {
        const V_Visor* v = Get();
        return v ? v->GetZoom() : 1.0f;
    }
    void SetEscenario(int32_t escenario, const float punto[3], int32_t vista, float inclinacion, float giro,
                      float zoom) override
    {
        if (V_Visor* v = Get()) v->SetEscenario(escenario, punto, vista, inclinacion, giro, zoom, nullptr, true);
    }
    void CambiaVista(int32_t vista) override
    {
        if (V_Visor* v = Get()) v->CambiaVista(vista);
    }
    void SetZoom(float zoom) override
    {
        if (V_Visor* v = Get()) v->SetZoom(zoom);
    }
    void SetEscala(float desde, float hasta) override
    {
        if (V_Visor* v = Get()) v->SetEscala(desde, hasta);
    }
    // The move's end is the point projected on the viewer's projection plane.
    void DesplazaA(const float punto[3], float minima, float maxima) override
    {
        V_Visor* v = Get();
        if (v == nullptr || v->GetRender3D() == nullptr) return;
        const GETransformacion& transformacion = v->GetTransformacion();
        float plano[2] = {0.0f, 0.0f};
        transformacion.Proyecta(plano, punto);
        v->DesplazaA(plano, minima, maxima);
    }
    bool IsMoviendo() const override
    {
        const V_Visor* v = Get();
        return v && v->GetMovimiento() != nullptr;
    }
    bool IsEscenarioLibre() const override
    {
        const V_Visor* v = Get();
        return v && v->IsEscenarioLibre();
    }
    void GiraMas(int32_t delta) override
    {
        if (V_Visor* v = Get()) v->GiraMas(delta);
    }
    void GiraMenos(int32_t delta) override
    {
        if (V_Visor* v = Get()) v->GiraMenos(delta);
    }
    void SigueBicho(Bicho* bicho, float minima, float maxima) override
    {
        V_Visor* v = Get();
        if (v && bicho) v->SigueBicho(bicho, false, minima, maxima);
    }

private:
    V_Visor* Get() const
    {
        GestorVisores* gestor = VisoresMision();
        return gestor ? gestor->GetVisor(indice) : nullptr;
    }

    int32_t indice;
};

EntornoBriefingMision::EntornoBriefingMision() = default;
EntornoBriefingMision::~EntornoBriefingMision() = default;

bool EntornoBriefingMision::HayMundo() { return MundoMision() != nullptr; }

Bicho* EntornoBriefingMision::BuscaBicho(const char* nombre)
{
    Mundo* mundo = MundoMision();
    return mundo && nombre ? mundo->BuscaBicho(nombre) : nullptr;
}

void EntornoBriefingMision::GetPosicionBicho(const Bicho* bicho, float posicion[3])
{
    const Vector3D p = bicho ? ::GetPosicionBicho(bicho) : Vector3D{};
    posicion[0] = p.x, posicion[1] = p.y, posicion[2] = p.z;
}

int32_t EntornoBriefingMision::GetNumEscenario(const char* nombre)
{
    Mundo* mundo = MundoMision();
    return mundo && nombre && nombre[0] ? mundo->GetNumEscenario(nombre) : -1;
}

int32_t EntornoBriefingMision::GetIndiceFlag(const char* nombre)
{
    FlagsIntendencia* flags = FlagsMision();
    return flags && nombre ? flags->GetIndiceFlag(nombre) : -1;
}

uint8_t EntornoBriefingMision::GetValorFlag(int32_t indice)
{
    FlagsIntendencia* flags = FlagsMision();
    return flags ? flags->GetValor(indice) : 0;
}

void EntornoBriefingMision::LanzaEvento(uint32_t codigo)
{
    Mundo* mundo = MundoMision();
    if (Intendencia* intendencia = mundo ? mundo->Gestores().GetIntendencia().get() : nullptr)
        intendencia->LanzaEvento(codigo);
}

int32_t EntornoBriefingMision::GetNumVisores()
{
    GestorVisores* gestor = VisoresMision();
    return gestor ? gestor->GetNumVisores() : 0;
}

VisorBriefing* EntornoBriefingMision::GetVisor(int32_t indice)
{
    if (indice < 0 || indice >= GetNumVisores()) return nullptr;
    if (size_t(indice) >= visores.size()) visores.resize(size_t(indice) + 1);
    if (!visores[size_t(indice)]) visores[size_t(indice)] = std::make_unique<Visor>(indice);
    return visores[size_t(indice)].get();
}

void EntornoBriefingMision::OrdenaYSitua(int32_t formato, const int32_t rect[4])
{
    GestorVisores* gestor = VisoresMision();
    if (gestor == nullptr) return;
    GERect r;
    r.x = rect[0], r.y = rect[1], r.ancho = rect[2], r.alto = rect[3];
    gestor->OrdenaYSitua(formato, true, r);
}

Secuencias3d* EntornoBriefingMision::GetCaras() { return g_Mision ? g_Mision->GetSecuencias() : nullptr; }

void EntornoBriefingMision::SetPintaMision(bool pinta)
{
    if (g_Mision) g_Mision->SetPintaActiva(pinta ? 1 : 0);
}

void EntornoBriefingMision::RestauraVolumenAmbiente()
{
    if (FuentesSonidoEscenario* fuentes = FuentesMision()) fuentes->QuitaSilencio();
}

void EntornoBriefingMision::SilenciaAmbiente()
{
    if (FuentesSonidoEscenario* fuentes = FuentesMision()) fuentes->Silencia();
}

void EntornoBriefingMision::ParaSonidos()
{
    if (g_GestorSonidosStream) g_GestorSonidosStream->ParaTodo();
    if (g_GestorSonidosStatic) g_GestorSonidosStatic->ParaTodo();
}

float EntornoBriefingMision::GetVolumen() { return g_DispositivoSonido ? g_DispositivoSonido->GetVolumen() : 1.0f; }

void EntornoBriefingMision::SetVolumen(float volumen)
{
    if (g_DispositivoSonido) g_DispositivoSonido->SetVolumen(volumen);
}

void EntornoBriefingMision::SetInvulnerable()
{
    if (g_Mision) g_Mision->App().SetInvulnerabilidadSecuencia(1);
}

namespace {

GestorSndFis* SonidoFisico()
{
    Mundo* mundo = MundoMision();
    return mundo ? mundo->Gestores().GetGestorSndFis().get() : nullptr;
}

}  // namespace

uint32_t EntornoBriefingMision::ReproduceVoz(const char* nombre)
{
    return ReproduceSonidoMusica(nombre, g_Configuracion ? g_Configuracion->volBriefing : 1.0f);
}

bool EntornoBriefingMision::IsVozActiva(uint32_t manejador) { return IsSonidoActivo(manejador); }

void EntornoBriefingMision::ParaVoz(uint32_t manejador) { PararSonido(manejador); }

void EntornoBriefingMision::PausaVoz(uint32_t manejador)
{
    if (g_GestorMusica) g_GestorMusica->Pausa(manejador);
}

void EntornoBriefingMision::ReanudaVoz(uint32_t manejador)
{
    if (g_GestorMusica) g_GestorMusica->Reanuda(manejador);
}

int32_t EntornoBriefingMision::CreaMusica(const char* nombre)
{
    GestorSndFis* sonido = SonidoFisico();
    return sonido ? sonido->CreaSonido(nombre, GetVolumenMusicaJuego()) : 0;
}

void EntornoBriefingMision::ParaMusica(int32_t numero)
{
    if (GestorSndFis* sonido = SonidoFisico()) sonido->PararSonido(numero);
}

void EntornoBriefingMision::PausaMusica(int32_t numero)
{
    if (GestorSndFis* sonido = SonidoFisico()) sonido->PausaNombrado(numero);
}

void EntornoBriefingMision::ReanudaMusica(int32_t numero)
{
    if (GestorSndFis* sonido = SonidoFisico()) sonido->ReanudaNombrado(numero);
}

void EntornoBriefingMision::SetVolumenMusica(int32_t numero, const char* nombre, float volumen, bool juegoActivo)
{
    if (juegoActivo) {
        if (GestorSndFis* sonido = SonidoFisico()) sonido->SetVolumenNombrado(numero, volumen);
    } else if (g_GestorSonidosStream && nombre) {
        g_GestorSonidosStream->SetVolumenPorNombre(nombre, volumen);
    }
}

float EntornoBriefingMision::GetVolumenMusicaJuego()
{
    return g_Configuracion ? g_Configuracion->volMusicaJuego : 1.0f;
}

const char* EntornoBriefingMision::GetCarpetaMision()
{
    return g_SesionJugador ? g_SesionJugador->GetCarpetaMision() : nullptr;
}
