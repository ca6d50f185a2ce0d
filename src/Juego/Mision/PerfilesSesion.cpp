#include "Juego/Mision/PerfilesSesion.h"

#include "Juego/Mision/Dificultades.h"
#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/PantallaCarga.h"
#include "Juego/Mision/Perfiles.h"

ProgresoPerfil* PerfilesSesion::BuscaProgreso(int32_t perfil)
{
    return g_Perfiles != nullptr ? g_Perfiles->BuscaProgreso(perfil) : nullptr;
}

void PerfilesSesion::MarcaMision(int32_t perfil, const char* carpeta, const char* fichero)
{
    if (g_Perfiles != nullptr) g_Perfiles->ActivaMision(perfil, carpeta, fichero);
}

void PerfilesSesion::GrabaResultados(int32_t perfil, const char* carpeta, const char* fichero, const int32_t valores[9],
                                     const char* carpetaSiguiente, const char* ficheroSiguiente)
{
    if (g_Perfiles != nullptr)
        g_Perfiles->RegistraResultado(perfil, carpeta, fichero, valores, carpetaSiguiente, ficheroSiguiente);
}

int32_t PerfilesSesion::SetDatosSlot(int32_t perfil, int32_t slot, const char* descripcion, const char* fecha,
                                     const char* hora)
{
    return g_Perfiles != nullptr ? g_Perfiles->SetTextosRanura(perfil, slot, descripcion, fecha, hora) : 1;
}

void PerfilesSesion::SetDificultadActual(int32_t nivel) { ::SetDificultadActual(nivel); }

bool PerfilesSesion::HayListaMisiones() { return GetListaMisiones() != nullptr; }

int32_t PerfilesSesion::BuscaMision(const char* fichero, const char* carpeta)
{
    const ListaMisiones* lista = GetListaMisiones();
    return lista != nullptr ? lista->BuscaMision(fichero, carpeta) : -1;
}

int32_t PerfilesSesion::GetIndiceSiguiente(int32_t indice)
{
    const ListaMisiones* lista = GetListaMisiones();
    return lista != nullptr ? lista->PrimeraDependiente(indice) : -1;
}

int32_t PerfilesSesion::GetIndiceSiguientePrincipal(int32_t indice)
{
    const ListaMisiones* lista = GetListaMisiones();
    return lista != nullptr ? lista->SiguientePrincipal(indice) : -1;
}

bool PerfilesSesion::GetMision(int32_t indice, const char*& fichero, const char*& carpeta)
{
    const ListaMisiones* lista = GetListaMisiones();
    const EntradaMision* e = lista != nullptr ? lista->GetMision(indice) : nullptr;
    if (e == nullptr) return false;
    fichero = e->ficheroMision.c_str();
    carpeta = e->carpeta.c_str();
    return true;
}

void PerfilesSesion::EmpiezaPantallaCarga(int32_t modo)
{
    if (g_PantallaCarga != nullptr) g_PantallaCarga->IniciaPartida(modo);
}

void PerfilesSesion::TerminaPantallaCarga()
{
    if (g_PantallaCarga != nullptr) g_PantallaCarga->Termina();
}
